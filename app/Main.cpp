/*
 * Runs the root of the display tree: it builds the context, waits for the theme, then registers
 * and shows the screens and starts the network probe. Control comes in from the native key
 * listener, the stage, the navigator and the probe; key presses and network results leave as
 * EventViewMain notices, which MediatorMain passes to the bus. The navigator exists only after
 * initialize() and its screens only after themeReady(), so handlers that can run earlier test for
 * it.
 */
#include "Main.h"

#include "AppContext.h"
#include "EventAbstract.h"
#include "common/FirstFrameMarker.h"
#include "display/Events.h"
#include "display/Stage.h"
#include "display/Starter.h"
#include "runtime/Application.h"
#include "theme/VorlixTheme.h"
#include "views/ViewAbstract.h"
#include "views/components/screenLoader/ScreenLoader.h"
#include "views/viewCreateVorlix/ViewCreateVorlix.h"
#include "views/viewMain/EventViewMain.h"
#include "views/viewMain/ViewMain.h"

namespace vorlix {

Main::Main(ui::Window& window, QUrl probeTarget)
    : _window(window)
    , _probeTarget(std::move(probeTarget)) {
    _context = std::make_unique<AppContext>(window, this, true);
    _lifetime += window.nativeStage().on<runtime::KeyboardEvent>(
        runtime::KeyboardEvent::KEY_DOWN, [this](runtime::KeyboardEvent& event) { backKey(event); });
}

Main::~Main() {
    // The subscriptions call back into this object, and one of them belongs to the probe, so they
    // are dropped while the probe still exists.
    _lifetime.clear();
    _monitor.reset();
}

void Main::initialize() {
    Drawers::initialize();
    _screenLoader.hold(std::make_unique<ScreenLoader>());
    fitLoader();
    _lifetime += stage()->addEventListener(display::Events::RESIZE, [this](runtime::Event&) { fitLoader(); });
    _navigator = setContent(std::make_unique<ui::ScreenNavigator>());
    _theme = std::make_unique<VorlixTheme>(_window, QStringLiteral("/assets/"));
    _themeComplete = _theme->addEventListener(ui::Theme::COMPLETE, [this](runtime::Event&) { themeReady(); });
}

void Main::fitLoader() {
    // The overlay covers the whole stage, shown or hidden.
    ScreenLoader* overlay = _screenLoader.get();
    const display::Stage* stage = this->stage();
    if (!overlay || !stage) return;
    overlay->setSize(stage->stageWidth(), stage->stageHeight());
    overlay->validate();
}

void Main::themeReady() {
    if (display::Starter* starter = _window.display()) starter->dispatchEventWith(ROOT_READY);
    // One-shot: with the subscription gone, a later COMPLETE cannot register the screens a second
    // time.
    _themeComplete.reset();
    _navigator->addScreen(VIEW_MAIN, [] { return std::make_unique<ViewMain>(); });
    _navigator->addScreen(VIEW_CREATE_VORLIX, [] { return std::make_unique<ViewCreateVorlix>(); });
    // Subscribed before the first showScreen(), so that the opening transition also ends in
    // transitionComplete().
    _lifetime += _navigator->addEventListener(ui::ScreenNavigator::TRANSITION_COMPLETE,
                                              [this](runtime::Event&) { transitionComplete(); });
    _navigator->setTransition(TRANSITION_SECONDS);
    _navigator->showScreen(VIEW_MAIN);
    // Start-up timing: the screen fades in from nothing, so its first frame is the paint after the fade's
    // first step, which the next frame makes.
    if (FirstFrameMarker::wanted())
        _firstFrame = stage()->beforeEachFrame.connect([this] {
            // Drops its own connection first, so the marker is armed for one frame only. A
            // variable that is set but empty passes wanted(), yet arm() then does nothing.
            _firstFrame.reset();
            FirstFrameMarker::arm(_window.nativeStage().window());
        });
    _monitor = std::make_unique<runtime::ReachabilityProbe>(_window.clock(), _probeTarget);
    // The listener is in place before start(), so the first result is not missed.
    _lifetime += _monitor->onStatus([this](bool available) { networkStatus(available); });
    _monitor->start();
}

void Main::transitionComplete() {
    // A screen is activated only once its transition is over; one that is not a ViewAbstract, or
    // no screen at all, gives null and is skipped.
    if (auto screen = dynamic_cast<ViewAbstract*>(_navigator->activeScreen())) screen->activateScreen();
    runtime::Application::collectGarbage();
}

void Main::networkStatus(bool available) {
    EventViewMain event(EventViewMain::NETWORK_AVAILABLE,
                        std::make_shared<NetworkStatus>(NetworkStatus{available}));
    dispatchEvent(event);
}

void Main::backKey(runtime::KeyboardEvent& event) {
    if (event.keyCode() != runtime::KeyboardEvent::BACK) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    // Without a navigator this is false, so a back key pressed before initialize() is reported as
    // RETURN_BUTTON_PRESSED.
    const bool onStartScreen = _navigator && _navigator->activeScreenID() == VIEW_MAIN;
    EventViewMain notice(onStartScreen ? EventViewMain::CLOSE_APP_POPUP
                                       : EventViewMain::RETURN_BUTTON_PRESSED);
    dispatchEvent(notice);
}

void Main::addLoader() {
    if (!_screenLoader.isHeld()) return; // already shown
    _screenLoader.addTo(*this)->addPreloader(true);
}

void Main::removeLoader() {
    // Calls are not counted: after two addLoader() calls, a single removeLoader() hides the
    // overlay, and a further one returns here.
    if (!_screenLoader || _screenLoader.isHeld()) return;
    _screenLoader->removePreloader();
    _screenLoader.takeBack();
}

void Main::openCreateView() {
    // A request that comes before themeReady() has registered the screen is ignored, as is one
    // made while the screen is already active.
    if (_navigator && _navigator->hasScreen(VIEW_CREATE_VORLIX) &&
        _navigator->activeScreenID() != VIEW_CREATE_VORLIX)
        _navigator->showScreen(VIEW_CREATE_VORLIX);
}

void Main::openMainView() {
    if (_navigator && _navigator->activeScreenID() != VIEW_MAIN) _navigator->showScreen(VIEW_MAIN);
}

} // namespace vorlix
