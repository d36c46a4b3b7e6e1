#include "services/snapPhoto/ServiceSnapPhoto.h"

#include "common/Log.h"
#include "model/loading/EventActorLoader.h"
#include "services/snapPhoto/EventServiceSnapPhoto.h"

namespace vorlix {

ServiceSnapPhoto::ServiceSnapPhoto(ui::Window& window)
    : ServiceCameraAbstract(window.platform(), window.resourceManager()) {}

ServiceSnapPhoto::~ServiceSnapPhoto() {
    _captureListeners.clear();
}

void ServiceSnapPhoto::snapPhoto() {
    _captureListeners.clear();
    _capture = platform().makeCameraCapture();
    if (!_capture || !_capture->isSupported()) {
        qCDebug(lcVorlix) << "Image browsing is not supported on this device.";
        showMessage(QStringLiteral("service.imageNotSupport"));
        return;
    }
    _captureListeners +=
        _capture->onComplete([this](const runtime::MediaPromise& promise) { onComplete(promise); });
    _captureListeners += _capture->onCancel([this] { onCancel(); });
    _captureListeners += _capture->onError([this] { onError(); });
    _capture->launch();
}

void ServiceSnapPhoto::onComplete(const runtime::MediaPromise& promise) {
    _captureListeners.clear();
    sendLoader(EventActorLoader::LOADING_STARTED);
    if (promise.isNull()) {
        onError();
    } else if (const auto& file = promise.file()) {
        if (file->isEmpty())
            onError();
        else
            _loadingPhoto(*file);
    } else {
        _loadingPromisePhoto(promise);
    }
}

void ServiceSnapPhoto::onCancel() {
    qCDebug(lcVorlix).noquote() << "Cancel Snap Photo \ncancel";
    sendLoader(EventActorLoader::LOADING_FINISHED);
    _captureListeners.clear();
    EventServiceSnapPhoto cancel(EventServiceSnapPhoto::CANCEL);
    dispatch(cancel);
}

void ServiceSnapPhoto::onError() {
    _captureListeners.clear();
    qCDebug(lcVorlix) << "Camera Roll load Complete Error.";
    sendLoader(EventActorLoader::LOADING_FINISHED);
    showMessage(QStringLiteral("service.imageLoadError"));
}

} // namespace vorlix
