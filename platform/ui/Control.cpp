/*
 * Defers redrawing: setters store a value and raise bits in _invalid, the first bit queues the
 * control with its stage, and validate() clears them after one draw(). Arrival on a stage runs
 * theme, initialize() and the INITIALIZE event in that order, once. A NaN explicit size means
 * unset, so setSizeInternal() then takes the size it is given.
 */
#include "ui/Control.h"

#include "display/Events.h"
#include "display/Stage.h"
#include "ui/Theme.h"
#include "ui/Window.h"

#include <utility>

Q_LOGGING_CATEGORY(lcUi, "vorlix.ui")

namespace ui {

Control::Control() {
    _addedToStage = addEventListener(display::Events::ADDED_TO_STAGE, [this](runtime::Event&) { onStage(); });
}

Control::~Control() = default;

void Control::onStage() {
    // Changes made while off the stage are drawn at the stage's next frame. Queued before initialising,
    // a container validates ahead of the children it makes.
    if (isInvalid()) stage()->queueValidation(*this);
    if (_isInitialized) return;
    if (!_styled) {
        _styled = true;
        if (Window* window = Window::of(*this))
            if (Theme* theme = window->theme()) theme->style(*this);
    }
    // Set before initialize() runs, because validate() returns at once while this is false.
    _isInitialized = true;
    initialize();
    dispatchEventWith(INITIALIZE);
    invalidate();
}

void Control::setStyleName(const QString& name) {
    if (_styleName == name) return;
    _styleName = name;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Control::setIsEnabled(bool value) {
    if (_isEnabled == value) return;
    _isEnabled = value;
    invalidate(INVALIDATION_FLAG_STATE);
}

void Control::invalidate(unsigned flags) {
    // Drawing changes the children, which ask for their own redraw.
    if (_isValidating) {
        // Changes made while drawing are drawn at the next validation.
        _delayedInvalid |= flags;
        return;
    }
    // Only the step from clean to dirty queues the control: SIZE (1) on a clean control queues it,
    // STATE (2) after that just makes the flags 3. Off the stage the flags wait for onStage().
    const bool wasValid = _invalid == 0;
    _invalid |= flags;
    if (display::Stage* s = stage(); wasValid && s) s->queueValidation(*this);
}

void Control::validate() {
    if (!_isInitialized || _invalid == 0 || _isValidating) return;
    _isValidating = true;
    // draw() may run code that destroys this control, so no member may be touched afterwards until
    // the weak reference has been checked.
    display::WeakRef<Control> self(this);
    draw();
    if (!self) return;
    _isValidating = false;
    _invalid = 0;
    // Runs after both resets above; with _isValidating still set, invalidate() would only put the
    // flags back into _delayedInvalid.
    if (const unsigned delayed = std::exchange(_delayedInvalid, 0u)) invalidate(delayed);
}

void Control::setWidth(double value) {
    if (_explicitWidth == value) return;
    _explicitWidth = value;
    // The old actual size stays until draw() measures a new one.
    if (std::isnan(value)) return invalidate(INVALIDATION_FLAG_SIZE);
    setSizeInternal(value, _actualHeight);
}

void Control::setHeight(double value) {
    if (_explicitHeight == value) return;
    _explicitHeight = value;
    if (std::isnan(value)) return invalidate(INVALIDATION_FLAG_SIZE);
    setSizeInternal(_actualWidth, value);
}

void Control::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

// Explicit values replace the arguments: with an explicit width of 200, a measured 150 x 40
// becomes 200 x 40. Called from draw(), a changed size leads to one more validation through
// _delayedInvalid; an unchanged size returns early, which ends the cycle.
bool Control::setSizeInternal(double width, double height) {
    if (hasExplicitWidth()) width = _explicitWidth;
    if (hasExplicitHeight()) height = _explicitHeight;
    if (width == _actualWidth && height == _actualHeight) return false;
    _actualWidth = width;
    _actualHeight = height;
    invalidate(INVALIDATION_FLAG_SIZE);
    dispatchEventWith(display::Events::RESIZE);
    return true;
}

QRectF Control::localBounds() const {
    if (_hitsWholeRectangle) return {0, 0, _actualWidth, _actualHeight};
    const QRectF children = Sprite::localBounds();
    return children.united(QRectF(0, 0, _actualWidth, _actualHeight));
}

display::DisplayObject* Control::hitTest(QPointF localPoint) {
    if (!visible() || !touchable()) return nullptr;
    // Children come first, so the control itself is hit only where none of them is.
    if (DisplayObject* hit = Sprite::hitTest(localPoint)) return hit;
    if (_hitsWholeRectangle && QRectF(0, 0, _actualWidth, _actualHeight).contains(localPoint)) return this;
    return nullptr;
}

} // namespace ui
