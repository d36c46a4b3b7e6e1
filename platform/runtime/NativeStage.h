#pragma once

#include "runtime/EventDispatcher.h"
#include "runtime/KeyboardEvent.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>

namespace runtime {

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

    int stageWidth() const;
    int stageHeight() const;
    int fullScreenWidth() const { return stageWidth(); }
    int fullScreenHeight() const { return stageHeight(); }
    double devicePixelRatio() const;

    QWidget* window() const;
    // Resizes the window (logical pixels); a resize notice follows.
    void resize(QSize logicalSize);

    // The display's view, which the stage owns: fills the window, beneath every native child. Replacing it
    // (or setting null) destroys the previous one.
    void setDisplayView(std::unique_ptr<QWidget> view);
    // Native layer: the widget goes on top of the others, at its own geometry in logical pixels, yet beneath
    // the top children. It stays its owner's, who takes it off (or destroys it) before the stage goes.
    void addNativeChild(QWidget* child, bool acceptsPointer = false);
    // A top child (a web view) stays above every other child, also those added later; it takes pointer input.
    void addTopNativeChild(QWidget* child);
    void removeNativeChild(QWidget* child);
    bool containsNativeChild(const QWidget* child) const;

    // Views of a layer (web views, native text inputs) step aside while a popup is up, so that the popup,
    // which lies beneath the native layer, can be read and dismissed. Top children always step aside.
    void setStepsAside(QWidget* child, bool stepsAside = true);
    // While aside, the views are hidden; when they come back each gets the visibility it was last given.
    void setViewsAside(bool aside);
    bool viewsAside() const { return _aside; }
    // Shows or hides a native child; while its views are aside, the wish is kept for their return.
    void setNativeChildVisible(QWidget* child, bool visible);

    // The phone's interactive full screen; the desktop window already is the whole screen.
    void setInteractiveFullScreen() { _interactiveFullScreen = true; }
    bool isInteractiveFullScreen() const { return _interactiveFullScreen; }

private:
    class Window;
    friend class Window;
    std::unique_ptr<Window> _window;
    std::unique_ptr<QWidget> _displayView; // a child of the window, destroyed before it
    QList<QPointer<QWidget>> _topChildren;
    struct Stepping {
        QPointer<QWidget> widget;
        bool visible = true; // what it gets back when the views return
    };
    QList<Stepping> _stepping;
    bool _aside = false;
    bool _interactiveFullScreen = false;
    QMetaObject::Connection _stateConnection;
};

} // namespace runtime
