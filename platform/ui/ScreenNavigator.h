#pragma once

#include "display/Tween.h"
#include "ui/Control.h"
#include "ui/Screen.h"

#include <QHash>

#include <functional>
#include <memory>

namespace display {
class Juggler;
}

namespace ui {

// Shows one screen at a time, by id. Each id is registered with a factory, so every show makes a new
// screen; it is sized to the navigator and added above the one it replaces. With a transition set, the two
// cross-fade on its display's juggler (both on the display meanwhile); then, or at once without a
// transition, the old screen is removed and destroyed and TRANSITION_COMPLETE is sent.
// A show while a fade runs first finishes that fade (with its TRANSITION_COMPLETE), then starts its own.
// Showing the active id again makes a new screen as any show does.
// Without an explicit size the navigator takes the stage's size.
class ScreenNavigator : public Control {
public:
    using ScreenFactory = std::function<std::unique_ptr<Screen>()>;

    static inline const QString TRANSITION_START = QStringLiteral("transitionStart");
    static inline const QString TRANSITION_COMPLETE = QStringLiteral("transitionComplete");

    ScreenNavigator();
    ~ScreenNavigator() override;

    void addScreen(const QString& id, ScreenFactory factory);
    void removeScreen(const QString& id);
    bool hasScreen(const QString& id) const { return _factories.contains(id); }

    // A cross-fade of `seconds`; 0 (the default) changes screens at once.
    void setTransition(double seconds, const QString& easing = display::Transitions::LINEAR);
    double transitionDuration() const { return _transitionSeconds; }

    // Makes and shows a new screen of the id; null (and a debug line) for an unknown id.
    Screen* showScreen(const QString& id);
    // Removes the active screen at once.
    void clearScreen();

    const QString& activeScreenID() const { return _activeScreenID; }
    Screen* activeScreen() const { return _activeScreen.get(); }
    bool isTransitionActive() const { return _transitionActive; }

protected:
    void draw() override;

private:
    QSizeF screenSize() const;
    void completeTransition();

    QHash<QString, ScreenFactory> _factories;
    double _transitionSeconds = 0;
    QString _transitionEasing = display::Transitions::LINEAR;
    QString _activeScreenID;
    display::WeakRef<Screen> _activeScreen;
    display::WeakRef<Screen> _previousScreen;
    display::Juggler* _juggler = nullptr;
    bool _transitionActive = false;
};

} // namespace ui
