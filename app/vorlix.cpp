/*
 * Starts the application: shows a launch picture on the native stage while the display is being
 * created, and removes it once Main reports ROOT_READY. The constructor begins loading the picture
 * and defers startDisplay to the event loop, so either one may finish first; _rootReady settles
 * that race. Afterwards the display follows the stage's size and pauses while the application is
 * inactive.
 */
#include "vorlix.h"

#include "Main.h"
#include "common/Constants.h"
#include "common/Utils.h"
#include "runtime/Assets.h"

#include <limits>

namespace vorlix {

QUrl vorlix::defaultProbeTarget() {
    return QUrl(Constants::NETWORK_PROBE_URL);
}

vorlix::vorlix(ui::Window& window, QUrl probeTarget)
    : _window(window)
    , _nativeStage(window.nativeStage())
    , _probeTarget(std::move(probeTarget)) {
    // The desktop stage is never scaled and is aligned at the top left; native views let pointers through.
    _launchImage = window.platform().makeImageLoader();
    _launchImageListeners += _launchImage->onComplete(
        [this](std::shared_ptr<runtime::Bitmap> image) { launchImageLoaded(image); });
    const auto failed = [this] { releaseLaunchImageLoader(); };
    _launchImageListeners += _launchImage->onError(failed);
    _launchImageListeners += _launchImage->onIoError(failed);
    // The picture may take two thirds of the screen's width: 1080 gives 720. launchImageLoaded
    // fits it by the same limits.
    const QSizeF launchBox(static_cast<int>(_nativeStage.fullScreenWidth() / 1.5),
                           _nativeStage.fullScreenHeight());
    _launchImage->load(runtime::Assets::resolve(Constants::APP_SPLASH_LITE), launchBox);
    // The app has finished loading once the event loop runs.
    _appLoaded = window.clock().callLater(0, [this] { startDisplay(); });
}

// Listeners that call back into this object are dropped before its members go.
vorlix::~vorlix() {
    _lifetime.clear();
    _rootReadySignal.reset();
}

void vorlix::startDisplay() {
    _starling = &_window.makeDisplay([this] { return std::make_unique<Main>(_window, _probeTarget); });
    _starling->setMultitouchEnabled(true);
    _starling->setSimulateMultitouch(true);
    // Subscribed before start(), so the notice cannot be missed.
    _rootReadySignal =
        _starling->addEventListener(Main::ROOT_READY, [this](runtime::Event&) { rootReady(); });
    // The highest priority lets the display take its new size ahead of other RESIZE listeners.
    _lifetime += _nativeStage.addEventListener(
        runtime::NativeStage::RESIZE, [this](runtime::Event&) { resizeDisplay(); },
        std::numeric_limits<int>::max());
    _lifetime += _nativeStage.addEventListener(runtime::NativeStage::DEACTIVATE,
                                               [this](runtime::Event&) { deactivated(); });
    _starling->start();
}

// A picture that arrives after the root is ready is not shown, but its pixels are still released.
// A fitted width of 720 on a 1080 screen puts the left edge at 540 - 360 = 180.
void vorlix::launchImageLoaded(const std::shared_ptr<runtime::Bitmap>& image) {
    if (!_rootReady && image && !image->isDisposed()) {
        const double w = _nativeStage.fullScreenWidth(), h = _nativeStage.fullScreenHeight();
        QImage fitted = Utils::resizeAcpectRation(*image, static_cast<int>(w / 1.5), h);
        _bitmapLaunchImage = std::make_unique<runtime::NativeView>();
        _bitmapLaunchImage->setGeometry(QRectF(static_cast<int>(w / 2 - fitted.width() / 2.0),
                                               static_cast<int>(h / 2 - fitted.height() / 2.0),
                                               fitted.width(), fitted.height()));
        _bitmapLaunchImage->setImage(std::move(fitted));
        _bitmapLaunchImage->addTo(_nativeStage);
    }
    if (image) image->dispose();
    releaseLaunchImageLoader();
}

// Reached after success and after either kind of error, since the loader serves one load.
void vorlix::releaseLaunchImageLoader() {
    _launchImageListeners.clear();
    _launchImage.reset();
}

void vorlix::rootReady() {
    _rootReadySignal.reset();
    _rootReady = true;
    if (_bitmapLaunchImage) _bitmapLaunchImage->removeFromStage();
    _bitmapLaunchImage.reset();
}

// Stage and view port get the same size, so one stage unit stays one view port unit and the
// content is not stretched.
void vorlix::resizeDisplay() {
    const int w = _nativeStage.stageWidth(), h = _nativeStage.stageHeight();
    _starling->stage().setStageSize(w, h);
    const QRect viewPort = _starling->viewPort();
    _starling->setViewPort(QRect(viewPort.topLeft(), QSize(w, h)));
}

// The ACTIVATE listener exists only while the application is inactive.
void vorlix::deactivated() {
    _starling->stop();
    _activation = _nativeStage.addEventListener(runtime::NativeStage::ACTIVATE, [this](runtime::Event&) {
        _activation.reset();
        _starling->start();
    });
}

} // namespace vorlix
