/*
 * Runs the app's top-level window and turns its resizes, keys and application state changes into
 * runtime events. The display view lies at the bottom of the window, ordinary native children
 * above it and top children above those. Children registered as stepping aside are hidden together
 * by setViewsAside() and get back their own visibility afterwards. Being a child of the window is
 * what counts as being on the stage, so most child operations check the parent first.
 */
#include "runtime/NativeStage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <cassert>
#include <utility>

namespace runtime {

namespace {

QSize fittedToScreen(QSize wanted) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return wanted;
    // The factor leaves a margin on the screen. With 1920 x 1040 available the limit is 1824 x
    // 988, and a wanted 1000 x 2000 becomes 494 x 988.
    const QSize available = screen->availableGeometry().size() * 0.95;
    if (wanted.width() <= available.width() && wanted.height() <= available.height()) return wanted;
    return wanted.scaled(available, Qt::KeepAspectRatio);
}
} // namespace

// The stage's top-level widget, which holds a reference to the stage and forwards Qt's events to
// it; the stage owns it, so the reference stays valid.
class NativeStage::Window : public QWidget {
public:
    explicit Window(NativeStage& stage)
        : _stage(stage) {
        setWindowTitle(QStringLiteral("Vorlix"));
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        // The view is fitted first, so that RESIZE listeners find it at its new size.
        if (_stage._displayView) _stage._displayView->setGeometry(rect());
        _stage.dispatchEventWith(NativeStage::RESIZE);
    }

    void keyPressEvent(QKeyEvent* qtEvent) override {
        // When a listener prevents the default, the base class is skipped and the event stays
        // accepted, so Qt does not pass it on.
        if (!notify(KeyboardEvent::KEY_DOWN, qtEvent)) QWidget::keyPressEvent(qtEvent);
    }

    void keyReleaseEvent(QKeyEvent* qtEvent) override {
        if (!notify(KeyboardEvent::KEY_UP, qtEvent)) QWidget::keyReleaseEvent(qtEvent);
    }

private:
    // Whether a listener cancelled the runtime's default action.
    bool notify(const QString& type, QKeyEvent* qtEvent) {
        // A held key repeats as release and press pairs; the repeated releases are dropped while
        // the repeated presses still go out as KEY_DOWN.
        if (qtEvent->isAutoRepeat() && type == KeyboardEvent::KEY_UP) return false;
        int code = qtEvent->key();
        if (code == Qt::Key_Escape || code == Qt::Key_Back) code = KeyboardEvent::BACK;
        KeyboardEvent event(type, code);
        _stage.dispatchEvent(event);
        return event.isDefaultPrevented();
    }

    NativeStage& _stage;
};

NativeStage::NativeStage()
    : NativeStage(Options{}) {}

NativeStage::NativeStage(Options options)
    : _window(std::make_unique<Window>(*this)) {
    // A stage that is not shown keeps the exact size asked for, whatever the screen.
    _window->resize(options.show ? fittedToScreen(options.size) : options.size);
    if (options.show) {
        _window->show();
        _window->activateWindow();
    }
    _stateConnection =
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, _window.get(),
                         [this](Qt::ApplicationState state) {
                             // Going from inactive to suspended sends DEACTIVATE twice, so
                             // listeners must bear a repeat; the hidden state sends nothing.
                             if (state == Qt::ApplicationActive)
                                 dispatchEventWith(ACTIVATE);
                             else if (state == Qt::ApplicationInactive || state == Qt::ApplicationSuspended)
                                 dispatchEventWith(DEACTIVATE);
                         });
}

NativeStage::~NativeStage() {
    QObject::disconnect(_stateConnection);
    // The view is a child of the window too, so it goes before the check below, which would
    // otherwise count it. Widgets still parented to the window would be deleted with it.
    _displayView.reset();
#ifndef NDEBUG
    for (const QWidget* child : _window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        assert(child->isWindow() && "native children leave the stage before it goes");
#endif
}

double NativeStage::devicePixelRatio() const {
    return _window->devicePixelRatioF();
}

int NativeStage::stageWidth() const {
    // Stage sizes are in device pixels: a window 400 wide at a ratio of 1.5 gives 600.
    return qRound(_window->width() * devicePixelRatio());
}

int NativeStage::stageHeight() const {
    return qRound(_window->height() * devicePixelRatio());
}

QWidget* NativeStage::window() const {
    return _window.get();
}

void NativeStage::resize(QSize logicalSize) {
    _window->resize(logicalSize);
    if (!_window->isVisible()) {
        // A hidden window gets no resize event until shown.
        if (_displayView) _displayView->setGeometry(_window->rect());
        dispatchEventWith(RESIZE);
    }
}

void NativeStage::setDisplayView(std::unique_ptr<QWidget> view) {
    _displayView = std::move(view); // the previous one goes
    if (!_displayView) return;
    _displayView->setParent(_window.get());
    _displayView->setGeometry(_window->rect());
    // Native children may already be there; a newly parented widget would otherwise lie over them.
    _displayView->lower();
    _displayView->show();
}

void NativeStage::addNativeChild(QWidget* child, bool acceptsPointer) {
    // Adding a former top child this way makes it an ordinary one.
    _topChildren.removeAll(child);
    child->setParent(_window.get());
    child->setAttribute(Qt::WA_TransparentForMouseEvents, !acceptsPointer);
    // setParent() hides a widget, so it has to be shown again.
    child->show();
    child->raise();
    // Raising the top children in list order puts them back above the new child and keeps their
    // order among themselves.
    for (const QPointer<QWidget>& top : std::as_const(_topChildren))
        if (containsNativeChild(top)) top->raise();
}

void NativeStage::addTopNativeChild(QWidget* child) {
    addNativeChild(child, true);
    _topChildren.removeIf([](const QPointer<QWidget>& top) { return top.isNull(); });
    // The last in the list lies highest: with A and B on top, adding A again gives B, A.
    _topChildren.append(child);
    child->raise();
    setStepsAside(child);
}

void NativeStage::removeNativeChild(QWidget* child) {
    _topChildren.removeAll(child);
    _stepping.removeIf([child](const Stepping& s) { return s.widget.isNull() || s.widget == child; });
    if (!containsNativeChild(child)) return;
    child->hide();
    // Without a parent the widget is no longer deleted with the window; its owner must see to
    // that.
    child->setParent(nullptr);
}

void NativeStage::setStepsAside(QWidget* child, bool stepsAside) {
    auto it = std::find_if(_stepping.begin(), _stepping.end(),
                           [child](const Stepping& s) { return s.widget == child; });
    if (!stepsAside) {
        if (it == _stepping.end()) return;
        const bool visible = it->visible;
        _stepping.erase(it);
        // Leaving the group while it is aside gives the child back the visibility stored for it.
        if (_aside && containsNativeChild(child)) child->setVisible(visible);
        return;
    }
    if (it != _stepping.end() || !containsNativeChild(child)) return;
    // isHidden() is the widget's own flag; isVisible() would also be false for a shown child of a
    // hidden window.
    _stepping.append({child, !child->isHidden()});
    if (_aside) child->hide();
}

void NativeStage::setViewsAside(bool aside) {
    // A second call with true would find the widgets already hidden, store that as their state and
    // leave them hidden for good.
    if (aside == _aside) return;
    _aside = aside;
    // The loop below uses the widget pointers unchecked, so entries whose widget was deleted or
    // moved elsewhere go first.
    _stepping.removeIf([this](const Stepping& s) { return !containsNativeChild(s.widget); });
    for (Stepping& s : _stepping) {
        if (aside) {
            s.visible = !s.widget->isHidden();
            s.widget->hide();
        } else {
            s.widget->setVisible(s.visible);
        }
    }
}

void NativeStage::setNativeChildVisible(QWidget* child, bool visible) {
    if (_aside)
        for (Stepping& s : _stepping)
            if (s.widget == child) {
                // While aside, a registered child stays hidden; the wish is stored and applied
                // when the views come back.
                s.visible = visible;
                return;
            }
    child->setVisible(visible);
}

bool NativeStage::containsNativeChild(const QWidget* child) const {
    // False for null as well, which lets callers pass a QPointer whose widget is gone.
    return child && child->parentWidget() == _window.get();
}

} // namespace runtime
