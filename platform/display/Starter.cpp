/*
 * Drives a stage from a frame clock and shows it in one widget, an OpenGL or a raster view. A tick
 * of a started display validates queued objects, notifies beforeEachFrame, advances the juggler
 * and then asks the view to repaint what changed. If OpenGL fails, the tick first swaps in a
 * raster view; _view points to the current one.
 */
#include "display/Starter.h"

#include "display/internal/GlStageView.h"
#include "display/internal/OpenGLProbe.h"
#include "display/internal/StageView.h"

#include <QWidget>

namespace display {

Starter::Starter(RootFactory rootFactory, runtime::NativeStage& nativeStage, runtime::FrameClock& clock,
                 Rendering rendering, Owner* owner)
    : _rootFactory(std::move(rootFactory))
    , _nativeStage(nativeStage)
    , _clock(clock)
    , _owner(owner)
    , _stage(std::make_unique<Stage>(nativeStage.stageWidth(), nativeStage.stageHeight()))
    , _touchProcessor(*_stage)
    , _viewPort(0, 0, nativeStage.stageWidth(), nativeStage.stageHeight()) {
    _stage->_starter = this;
    _allowSoftwareOpenGL = rendering == Rendering::OpenGL;
    // The probe is not run when raster rendering was asked for.
    makeView(rendering != Rendering::Raster && internal::OpenGLProbe::works(_allowSoftwareOpenGL));
    _frame = clock.onEnterFrame([this](double seconds) { advanceFrame(seconds); });
}

Starter::~Starter() {
    // The clock is let go first, so that no tick reaches a display being taken down; the view goes
    // before the stage it shows.
    _frame.reset();
    _glView = nullptr;
    _rasterView = nullptr;
    _view = nullptr;
    _nativeStage.setDisplayView(nullptr);
    _stage.reset();
}

void Starter::makeView(bool openGL) {
    qCDebug(lcDisplay) << "stage view:" << (openGL ? "OpenGL" : "raster");
    std::unique_ptr<QWidget> view;
    if (openGL) {
        auto glView = std::make_unique<internal::GlStageView>(*this, _allowSoftwareOpenGL);
        _glView = glView.get();
        _rasterView = nullptr;
        view = std::move(glView);
    } else {
        auto rasterView = std::make_unique<internal::StageView>(*this);
        _rasterView = rasterView.get();
        _glView = nullptr;
        view = std::move(rasterView);
    }
    _view = view.get();
    // Ownership passes to the native stage here, so the raw pointers are taken beforehand.
    _nativeStage.setDisplayView(std::move(view));
    _stage->setNeedsRedraw();
}

void Starter::start() {
    if (_started) return;
    _started = true;
    // The root is made once, at the first start; starting again after stop() keeps it and its
    // state.
    if (!_root && _rootFactory) {
        auto root = _rootFactory();
        _rootFactory = nullptr;
        _root = root.get();
        _stage->addChild(std::move(root));
    }
    _stage->setNeedsRedraw();
}

void Starter::stop() {
    if (!_started) return;
    _touchProcessor.cancelAll();
    _started = false;
}

void Starter::setViewPort(QRect viewPort) {
    _viewPort = viewPort;
    _stage->setNeedsRedraw();
}

void Starter::advanceFrame(double seconds) {
    if (!_started) return;
    // makeView() clears _glView and marks the whole stage, so the fallback happens once and the
    // new view is painted in this same tick.
    if (_glView && _glView->failed()) makeView(false);
    _stage->validateQueued();
    _stage->beforeEachFrame.notify();
    _juggler.advanceTime(seconds);
    // Taken after validation, listeners and tweens, so that their changes are shown in this tick.
    const Stage::Redraw redraw = _stage->takeRedraw();
    // The OpenGL view draws its whole framebuffer each time; the raster view only the rows that changed.
    if (redraw.whole || (redraw.any() && !_rasterView))
        _view->update();
    else if (redraw.any())
        _view->update(_rasterView->viewArea(redraw.area));
}

QImage Starter::grabFrame() {
    // A widget grab paints an OpenGL widget with the grab's own raster painter: read its framebuffer instead.
    return _glView ? _glView->grabFramebuffer() : _view->grab().toImage();
}

} // namespace display
