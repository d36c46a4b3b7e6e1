/*
 * Carries a picture from a device request to the bus. _request() attaches the callbacks and opens
 * the device's screen; the derived service then starts one of the two loads, which share
 * prepareLoader(). The result ends in onLoaded(), which sends the record, or in onLoadFailed(),
 * which shows a message. Both send LOADING_FINISHED, while the matching start is left to the
 * derived service.
 */
#include "services/ServiceCameraAbstract.h"

#include "common/Log.h"
#include "model/loading/EventActorLoader.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "services/chooseImage/EventServiceChooseImage.h"

namespace vorlix {

ServiceCameraAbstract::ServiceCameraAbstract(runtime::Platform& platform,
                                             ui::ResourceManager& resourceManager,
                                             const runtime::NativeStage& nativeStage)
    : ServiceAbstract(resourceManager)
    , _platform(platform)
    , _nativeStage(nativeStage) {}

ServiceCameraAbstract::~ServiceCameraAbstract() {
    _requestListeners.clear();
    _loaderListeners.clear();
}

void ServiceCameraAbstract::_request(runtime::MediaRequest* request,
                                     std::function<void(const runtime::MediaPromise&)> onMedia,
                                     std::function<void()> onCancel, std::function<void()> onError) {
    // The same request object may be used again, so callbacks from an unanswered earlier call have
    // to go, or one answer would be reported twice.
    _requestListeners.clear();
    if (!request || !request->isSupported()) {
        qCDebug(lcVorlix) << "Image browsing is not supported on this device.";
        showMessage(QStringLiteral("service.imageNotSupport"));
        return;
    }
    // The listeners are attached before request(), so an answer given during that call is heard
    // too.
    _requestListeners += request->onMedia(std::move(onMedia));
    _requestListeners += request->onCancel(std::move(onCancel));
    _requestListeners += request->onError(std::move(onError));
    request->request();
}

void ServiceCameraAbstract::_loadingPhoto(const QString& pUrl) {
    prepareLoader().load(pUrl, photoBox());
}

void ServiceCameraAbstract::_loadingPromisePhoto(const runtime::MediaPromise& pImagePromise) {
    prepareLoader().loadPromise(pImagePromise, photoBox());
}

QSizeF ServiceCameraAbstract::photoBox() const {
    // The editor fits the photo into a part of the full screen.
    return QSizeF(_nativeStage.fullScreenWidth(), _nativeStage.fullScreenHeight());
}

runtime::ImageLoader& ServiceCameraAbstract::prepareLoader() {
    // Listeners go before unload(), so nothing it sets off can be taken for the result of the new
    // load.
    _loaderListeners.clear();
    if (_loader)
        _loader->unload();
    else
        _loader = _platform.makeImageLoader();
    _loaderListeners +=
        _loader->onComplete([this](std::shared_ptr<runtime::Bitmap> bitmap) { onLoaded(bitmap); });
    _loaderListeners += _loader->onError([this] { onLoadFailed(); });
    _loaderListeners += _loader->onIoError([this] { onLoadFailed(); });
    return *_loader;
}

void ServiceCameraAbstract::onLoaded(std::shared_ptr<runtime::Bitmap> bitmap) {
    qCDebug(lcVorlix) << "Image Loaded";
    _loaderListeners.clear();
    _loadedImage = std::move(bitmap);
    // The loader is the notice's sender; it allows being dropped here.
    _loader.reset();
    // The record is made once and later photos replace the image inside it, so a holder such as
    // the model sees the new image even before the event is sent.
    if (!_voChooseImage) _voChooseImage = std::make_shared<VOChooseImage>();
    _voChooseImage->image(_loadedImage);
    sendLoader(EventActorLoader::LOADING_FINISHED);
    EventServiceChooseImage loaded(EventServiceChooseImage::IMAGE_LOADED, _voChooseImage);
    dispatch(loaded);
}

// Leaves the loaded image and its record untouched, so the previous photo remains after a failure.
void ServiceCameraAbstract::onLoadFailed() {
    _loaderListeners.clear();
    showMessage(QStringLiteral("service.loadImageError"));
    sendLoader(EventActorLoader::LOADING_FINISHED);
}

} // namespace vorlix
