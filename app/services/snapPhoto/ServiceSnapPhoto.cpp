/*
 * Runs a camera capture and turns its outcome into a photo load, a cancel event or an error
 * message. snapPhoto() makes the capture and hands _request() one callback for each outcome. Every
 * callback calls _requestAnswered(), and cancel and error also send LOADING_FINISHED.
 */
#include "services/snapPhoto/ServiceSnapPhoto.h"

#include "common/Log.h"
#include "model/loading/EventActorLoader.h"
#include "services/snapPhoto/EventServiceSnapPhoto.h"

namespace vorlix {

ServiceSnapPhoto::ServiceSnapPhoto(ui::Window& window)
    : ServiceCameraAbstract(window.platform(), window.resourceManager(), window.nativeStage()) {}

ServiceSnapPhoto::~ServiceSnapPhoto() = default;

void ServiceSnapPhoto::snapPhoto() {
    // Comes before the assignment below, which destroys the previous capture.
    _requestAnswered();
    _capture = platform().makeCameraCapture();
    _request(
        _capture.get(), [this](const runtime::MediaPromise& promise) { onComplete(promise); },
        [this] { onCancel(); }, [this] { onError(); });
}

// A null promise or an empty file goes to onError(), whose LOADING_FINISHED closes the
// LOADING_STARTED sent here. Otherwise a ready file is loaded directly and a bare promise through
// _loadingPromisePhoto().
void ServiceSnapPhoto::onComplete(const runtime::MediaPromise& promise) {
    _requestAnswered();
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
    _requestAnswered();
    EventServiceSnapPhoto cancel(EventServiceSnapPhoto::CANCEL);
    dispatch(cancel);
}

void ServiceSnapPhoto::onError() {
    _requestAnswered();
    qCDebug(lcVorlix) << "Camera Roll load Complete Error.";
    sendLoader(EventActorLoader::LOADING_FINISHED);
    showMessage(QStringLiteral("service.imageLoadError"));
}

} // namespace vorlix
