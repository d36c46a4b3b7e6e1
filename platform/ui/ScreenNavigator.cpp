/*
 * Swaps screens made by registered factories, at once or by a cross-fade. showScreen adds the new
 * screen, announces the start, then either calls completeTransition directly or leaves that to the
 * end of the fade-in tween. completeTransition takes the old screen off and announces the end.
 * Listeners run in the middle of these steps and can change the active screen.
 */
#include "ui/ScreenNavigator.h"

#include "display/Events.h"
#include "display/Stage.h"
#include "display/Starter.h"

namespace ui {

ScreenNavigator::ScreenNavigator() = default;

// Fades left running lose their target with the screens and end without a call.
ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::addScreen(const QString& id, ScreenFactory factory) {
    // Calling an empty std::function throws, so none is stored; a factory already registered under
    // the id stays.
    if (!factory) return;
    _factories.insert(id, std::move(factory));
}

void ScreenNavigator::removeScreen(const QString& id) {
    _factories.remove(id);
}

void ScreenNavigator::setTransition(double seconds, const QString& easing) {
    _transitionSeconds = std::max(0.0, seconds);
    _transitionEasing = easing;
}

QSizeF ScreenNavigator::screenSize() const {
    QSizeF size(actualWidth(), actualHeight());
    const display::Stage* s = stage();
    if (s) {
        // The stage fills in only a side that was not set: with a width of 300 on an 800 by 600
        // stage, the result is 300 by 600.
        if (!hasExplicitWidth()) size.setWidth(s->stageWidth());
        if (!hasExplicitHeight()) size.setHeight(s->stageHeight());
    }
    return size;
}

Screen* ScreenNavigator::showScreen(const QString& id) {
    auto factory = _factories.constFind(id);
    if (factory == _factories.constEnd()) {
        qCDebug(lcUi) << "no screen is registered under" << id;
        return nullptr;
    }
    // _previousScreen holds just one outgoing screen, so the running fade has to let go of its own
    // before the next starts.
    if (_transitionActive) completeTransition();
    std::unique_ptr<Screen> screen = factory.value()();
    if (!screen) {
        qCDebug(lcUi) << "the factory of" << id << "made no screen";
        return nullptr;
    }
    screen->_owner = this;
    screen->_screenID = id;
    const QSizeF size = screenSize();
    screen->setSize(size.width(), size.height());

    _previousScreen = _activeScreen;
    _activeScreenID = id;
    _transitionActive = true;
    display::WeakRef<ScreenNavigator> self(this);
    Screen* raw = addChild(std::move(screen));
    if (!self) return nullptr;
    _activeScreen = raw;
    dispatchEventWith(TRANSITION_START);
    if (!self || _activeScreen.get() != raw) return _activeScreen.get();

    display::Starter* starter = stage() ? stage()->starter() : nullptr;
    if (_transitionSeconds <= 0 || !starter) {
        completeTransition();
        return _activeScreen.get();
    }
    _juggler = &starter->juggler();
    raw->setAlpha(0);
    _juggler->tween(raw, _transitionSeconds, _transitionEasing)->fadeTo(1).onComplete([self, raw] {
        // The checks keep the end of an outdated fade from finishing a later transition; raw is
        // only compared here, not dereferenced.
        if (self && self->_activeScreen.get() == raw && self->_transitionActive) self->completeTransition();
    });
    if (Screen* old = _previousScreen.get())
        _juggler->tween(old, _transitionSeconds, _transitionEasing)->fadeTo(0);
    return raw;
}

void ScreenNavigator::completeTransition() {
    _transitionActive = false;
    if (_juggler) {
        _juggler->removeTweens(_activeScreen.get());
        _juggler->removeTweens(_previousScreen.get());
    }
    // The tweens are gone by now, so a fade cut short at 0.4 would otherwise leave the screen at
    // that alpha.
    if (Screen* active = _activeScreen.get()) active->setAlpha(1);
    display::WeakRef<ScreenNavigator> self(this);
    if (Screen* old = _previousScreen.get()) {
        // Emptied before the removal, so code run by it no longer finds an outgoing screen here.
        _previousScreen = {};
        removeChild(old); // destroyed here
        if (!self) return;
    }
    dispatchEventWith(TRANSITION_COMPLETE);
}

void ScreenNavigator::clearScreen() {
    if (_transitionActive) completeTransition();
    Screen* active = _activeScreen.get();
    // The members are emptied first, so listeners run by the removal see no active screen.
    _activeScreen = {};
    _activeScreenID.clear();
    if (active) removeChild(active);
}

void ScreenNavigator::draw() {
    const QSizeF size = screenSize();
    setSizeInternal(size.width(), size.height());
    for (Screen* screen : {_previousScreen.get(), _activeScreen.get()})
        if (screen) screen->setSize(actualWidth(), actualHeight());
}

} // namespace ui
