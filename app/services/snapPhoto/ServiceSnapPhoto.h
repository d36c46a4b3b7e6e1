#pragma once

#include "runtime/CameraCapture.h"
#include "services/ServiceCameraAbstract.h"
#include "services/snapPhoto/IServiceSnapPhoto.h"
#include "ui/Window.h"

#include <memory>

namespace vorlix {

// Takes a photo with the device's capture screen and delivers it on the bus.
class ServiceSnapPhoto : public ServiceCameraAbstract, public IServiceSnapPhoto {
public:
    // The capture screen opens over the window.
    explicit ServiceSnapPhoto(ui::Window& window);
    ~ServiceSnapPhoto() override;

    void snapPhoto() override;

private:
    void onComplete(const runtime::MediaPromise& promise);
    void onCancel();
    void onError();

    // The request under way; kept until the next snapPhoto replaces it.
    std::unique_ptr<runtime::CameraCapture> _capture;
};

} // namespace vorlix
