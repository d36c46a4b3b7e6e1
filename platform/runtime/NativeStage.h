#pragma once

#include "runtime/EventDispatcher.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>

namespace runtime {

// A key notice: the code of the key; cancelling the default keeps the runtime from acting on it.
class KeyboardEvent : public Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");
    // The device Back key; Escape on the desktop.
    static constexpr int BACK = 16777238;

    KeyboardEvent(const QString& type, int keyCode)
        : Event(type)
        , _keyCode(keyCode) {}
    int keyCode() const { return _keyCode; }

private:
    int _keyCode;
};

// The app's window, which is the device's full screen. Its pixels are device pixels: on a 2x screen a
// 540-wide window is a 1080-wide stage. It sends "resize", "activate", "deactivate", "keyDown" and "keyUp".
// Over the display's view lies the native layer: widgets stacked in the order they are added.
class NativeStage : public EventDispatcher {
public:
    static inline const QString RESIZE = QStringLiteral("resize");
    static inline const QString ACTIVATE = QStringLiteral("activate");
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");

    struct Options {
        QSize size{540, 960}; // logical pixels; shrunk to fit the screen, same ratio
        bool show = true;
    };

    NativeStage();
    explicit NativeStage(Options options);
    ~NativeStage() override;

    // The stage the app runs on: the one made last that still exists.
    static NativeStage& current();
    static bool exists();

    int stageWidth() const;
    int stageHeight() const;
    int fullScreenWidth() const { return stageWidth(); }
    int fullScreenHeight() const { return stageHeight(); }
    double devicePixelRatio() const;

    QWidget* window() const;
    // Resizes the window (logical pixels); a resize notice follows.
    void resize(QSize logicalSize);

    // The display's view: fills the window, beneath every native child.
    void setDisplayView(QWidget* view);
    // Native layer: the widget goes on top of the others, at its own geometry in logical pixels, yet beneath
    // the top children.
    void addNativeChild(QWidget* child, bool acceptsPointer = false);
    // A top child (a web view) stays above every other child, also those added later; it takes pointer input.
    void addTopNativeChild(QWidget* child);
    void removeNativeChild(QWidget* child);
    bool containsNativeChild(const QWidget* child) const;

    // The phone's interactive full screen; the desktop window already is the whole screen.
    void setInteractiveFullScreen() { _interactiveFullScreen = true; }
    bool isInteractiveFullScreen() const { return _interactiveFullScreen; }

private:
    class Window;
    friend class Window;
    std::unique_ptr<Window> _window;
    QPointer<QWidget> _displayView;
    QList<QPointer<QWidget>> _topChildren;
    bool _interactiveFullScreen = false;
    QMetaObject::Connection _stateConnection;
};

} // namespace runtime
