/*
 * Starts the wiring once the context view is on a stage, either from make() or from the view's
 * ADDED_TO_STAGE event. The injector and both maps take the context's own bus, so it is declared
 * before them and outlives them.
 */
#include "mvc/Context.h"

#include "display/Events.h"
#include "display/Stage.h"

namespace mvc {

Context::Context(display::Sprite* contextView, bool autoStartup)
    : _contextView(contextView)
    , _autoStartup(autoStartup)
    , _injector(&_eventDispatcher)
    , _commandMap(_eventDispatcher, _injector)
    , _mediatorMap(_eventDispatcher, _injector) {
    if (!contextView || !autoStartup) return;
    _lifetime += contextView->addEventListener(display::Events::ADDED_TO_STAGE,
                                               [this](runtime::Event&) { startupIfOnStage(); });
}

Context::~Context() = default;

void Context::startupIfOnStage() {
    display::Sprite* view = _contextView.get();
    if (_started || !_autoStartup || !view || !view->stage()) return;
    // Set before startup() runs, so that a nested call from there returns at the check above.
    _started = true;
    _lifetime.clear();
    // Hooked first, so that the context view gets its mediator as soon as startup() maps it.
    _mediatorMap.setStage(view->stage());
    startup();
}

void Context::startup() {
    _started = true;
    display::Sprite* view = _contextView.get();
    if (!_mediatorMap.stage() && view && view->stage()) _mediatorMap.setStage(view->stage());
}

} // namespace mvc
