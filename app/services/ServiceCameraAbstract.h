#pragma once

#include "runtime/Bitmap.h"
#include "runtime/ImageLoader.h"
#include "runtime/MediaPromise.h"
#include "runtime/MediaRequest.h"
#include "runtime/Subscription.h"
#include "services/ServiceAbstract.h"
#include "services/chooseImage/VOChooseImage.h"

#include <memory>

namespace runtime {
class NativeStage;
class Platform;
} // namespace runtime

namespace vorlix {

// Base of the gallery and camera services: loads the chosen picture and delivers it once as "IMAGE_LOADED",
// after "LOADING_FINISHED".
class ServiceCameraAbstract : public ServiceAbstract {
public:
    ServiceCameraAbstract(runtime::Platform& platform, ui::ResourceManager& resourceManager,
                          const runtime::NativeStage& nativeStage);
    ~ServiceCameraAbstract() override;

protected:
    // A local path or a file: URL.
    void _loadingPhoto(const QString& pUrl);
    void _loadingPromisePhoto(const runtime::MediaPromise& pImagePromise);

    runtime::Platform& platform() const { return _platform; }

    // Asks the device for a picture and listens for the one answer; without such a screen on the device, the
    // "not supported" message instead.
    void _request(runtime::MediaRequest* request, std::function<void(const runtime::MediaPromise&)> onMedia,
                  std::function<void()> onCancel, std::function<void()> onError);
    // Stops listening to the request under way.
    void _requestAnswered() { _requestListeners.clear(); }

    std::shared_ptr<runtime::Bitmap> _loadedImage;
    std::shared_ptr<VOChooseImage> _voChooseImage;
    std::unique_ptr<runtime::ImageLoader> _loader;

private:
    // A held loader (kept after a failed load) is cleared first.
    runtime::ImageLoader& prepareLoader();
    // The box the photo will be fitted into, at most: the loader may reduce it to twice its fit there.
    QSizeF photoBox() const;
    void onLoaded(std::shared_ptr<runtime::Bitmap> bitmap);
    void onLoadFailed();

    runtime::Platform& _platform;
    const runtime::NativeStage& _nativeStage;
    runtime::Lifetime _requestListeners;
    runtime::Lifetime _loaderListeners;
};

} // namespace vorlix
