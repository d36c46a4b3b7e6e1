#pragma once

#include "runtime/CameraCapture.h"
#include "runtime/Platform.h"
#include "services/ServiceCameraAbstract.h"
#include "services/snapPhoto/IServiceSnapPhoto.h"
#include "ui/ResourceManager.h"

#include <memory>

namespace vorlix {

// Takes a photo with the device's capture screen and delivers it on the bus.
class ServiceSnapPhoto : public ServiceCameraAbstract, public IServiceSnapPhoto {
public:
    explicit ServiceSnapPhoto(runtime::Platform& platform = runtime::Platform::current(),
                              ui::ResourceManager& resourceManager = ui::ResourceManager::instance());
    ~ServiceSnapPhoto() override;

    void snapPhoto() override;

private:
    void onComplete(const runtime::MediaPromise& promise);
    void onCancel();
    void onError();

    // The request under way; kept until the next snapPhoto replaces it.
    std::unique_ptr<runtime::CameraCapture> _capture;
    runtime::Lifetime _captureListeners;
};

} // namespace vorlix
