/*
 * Ties a native stage to the platform services for as long as the window lives, and builds the
 * display on it on request. The display is given the window as its owner, which is how of() finds
 * the way back from an object.
 */
#include "ui/Window.h"

#include "runtime/Assets.h"
#include "ui/PopUpManager.h"

namespace ui {

Window::Window(runtime::FrameClock& clock, runtime::Platform& platform)
    : Window(clock, platform, runtime::NativeStage::Options{}) {}

Window::Window(runtime::FrameClock& clock, runtime::Platform& platform, runtime::NativeStage::Options stage,
               display::Starter::Rendering rendering)
    : _clock(clock)
    , _platform(platform)
    , _rendering(rendering)
    , _nativeStage(stage)
    , _resourceManager(runtime::Assets::resolve(QStringLiteral("/assets/locale"))) {
    _platform.setWindow(_nativeStage.window());
}

Window::~Window() {
    // The display goes first, while the stage and clock it was given still exist.
    _display.reset();
    if (_platform.window() == _nativeStage.window()) _platform.setWindow(nullptr);
}

Window* Window::of(const display::DisplayObject& object) {
    const display::Starter* starter = object.starter();
    // The cast gives null when the starter's owner is not a Window.
    return starter ? dynamic_cast<Window*>(starter->owner()) : nullptr;
}

display::Starter& Window::makeDisplay(display::Starter::RootFactory rootFactory) {
    // A later call ignores its factory.
    if (_display) return *_display;
    _display =
        std::make_unique<display::Starter>(std::move(rootFactory), _nativeStage, _clock, _rendering, this);
    auto layer = std::make_unique<PopUpManager>();
    layer->setName(QStringLiteral("popUpLayer"));
    _popUps = _display->stage().addChild(std::move(layer));
    return *_display;
}

PopUpManager* Window::popUps() const {
    return _popUps.get();
}

} // namespace ui
