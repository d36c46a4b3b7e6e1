#include "display/Starter.h"

#include "display/internal/Redraw.h"
#include "display/internal/StageView.h"

#include <QPainter>

namespace display {

namespace {
Starter* currentStarter = nullptr;
}

Starter::Starter(RootFactory rootFactory, runtime::NativeStage& nativeStage, runtime::FrameClock& clock)
    : _rootFactory(std::move(rootFactory))
    , _nativeStage(nativeStage)
    , _stage(std::make_unique<Stage>(nativeStage.stageWidth(), nativeStage.stageHeight()))
    , _touchProcessor(*_stage)
    , _view(std::make_unique<internal::StageView>(*this))
    , _viewPort(0, 0, nativeStage.stageWidth(), nativeStage.stageHeight())
    , _previous(currentStarter) {
    currentStarter = this;
    _nativeStage.setDisplayView(_view.get());
    _frame = clock.onEnterFrame([this](double seconds) { advanceFrame(seconds); });
}

Starter::~Starter() {
    _frame.reset();
    _stage.reset();
    if (currentStarter == this) currentStarter = _previous;
}

Starter* Starter::current() { return currentStarter; }

void Starter::start() {
    if (_started) return;
    _started = true;
    if (!_root && _rootFactory) {
        auto root = _rootFactory();
        _rootFactory = nullptr;
        _root = root.get();
        _stage->addChild(std::move(root));
    }
    internal::redrawRequested = true;
}

void Starter::stop() {
    if (!_started) return;
    _touchProcessor.cancelAll();
    _started = false;
}

void Starter::setViewPort(QRect viewPort) {
    _viewPort = viewPort;
    internal::redrawRequested = true;
}

runtime::Signal<>& Starter::beforeEachFrame() {
    static runtime::Signal<> signal;
    return signal;
}

void Starter::advanceFrame(double seconds) {
    if (!_started) return;
    beforeEachFrame().notify();
    _juggler.advanceTime(seconds);
    if (internal::redrawRequested) {
        internal::redrawRequested = false;
        _view->update();
    }
}

QImage Starter::grabFrame() { return _view->grab().toImage(); }

} // namespace display
