/*
 * Shows a button made of up to three skins, an icon and a label, and turns a touch into TRIGGERED.
 * The setters store their value and invalidate with a flag; draw then measures the content, sets
 * the size, picks the skin and finishes with layoutContent, which needs that size. onTouch follows
 * one touch at a time by its id, with -1 for none. State changes from touches go through setState,
 * which keeps a disabled button in the Disabled state.
 */
#include "ui/Button.h"

#include "display/Events.h"
#include "ui/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace ui {

Button::Button() {
    setHitsWholeRectangle(true);
    _lifetime +=
        on<display::TouchEvent>(display::Events::TOUCH, [this](display::TouchEvent& e) { onTouch(e); });
    // A button removed in mid-touch might never see that touch end and would stay down.
    _lifetime +=
        addEventListener(display::Events::REMOVED_FROM_STAGE, [this](runtime::Event&) { resetTouch(); });
}

Button::~Button() = default;

void Button::setLabel(const QString& label) {
    if (_label == label) return;
    _label = label;
    invalidate(INVALIDATION_FLAG_DATA);
}

// Index 0 is the default skin, 1 the down skin and 2 the disabled one. The old skin goes first; a
// null skin just leaves the slot empty.
void Button::setSkin(int index, std::unique_ptr<display::DisplayObject> skin) {
    Skin& slot = _skins[index];
    if (slot.object) {
        removeChild(slot.object);
        slot = {};
    }
    if (skin) {
        skin->setTouchable(false);
        // Taken before draw stretches the skin. Measuring from the stretched size would keep the
        // button from ever shrinking again.
        slot.size = QSizeF(skin->width(), skin->height());
        // Skins lie beneath the label and the icon, in state order.
        int at = 0;
        // Counts the skins of lower index: a disabled skin added when only the default one exists
        // goes in at 1, above that skin and below the rest.
        for (int i = 0; i < index; ++i)
            if (_skins[i].object) ++at;
        slot.object = addChildAt(std::move(skin), at);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Button::setDefaultIcon(std::unique_ptr<display::DisplayObject> icon) {
    if (_icon) removeChild(_icon);
    _icon = nullptr;
    if (icon) {
        icon->setTouchable(false);
        _icon = addChild(std::move(icon));
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Button::setLabelFormat(const TextFormat& format) {
    _labelFormat = format;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Button::setDisabledLabelFormat(std::optional<TextFormat> format) {
    _disabledLabelFormat = std::move(format);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Button::setPaddings(double top, double right, double bottom, double left) {
    _paddingTop = top;
    _paddingRight = right;
    _paddingBottom = bottom;
    _paddingLeft = left;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Button::setGap(double value) {
    _gap = value;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Button::setHorizontalAlign(HorizontalAlign align) {
    _horizontalAlign = align;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Button::setIsEnabled(bool value) {
    if (!value) resetTouch();
    Control::setIsEnabled(value);
    // Must follow the call to Control: while isEnabled is still false, setState would turn Up into
    // Disabled.
    setState(value ? ButtonState::Up : ButtonState::Disabled);
}

void Button::initialize() {
    if (!isEnabled()) _state = ButtonState::Disabled;
}

void Button::setState(ButtonState state) {
    // Lets resetTouch ask for Up at any time without a disabled button looking enabled.
    if (!isEnabled()) state = ButtonState::Disabled;
    if (_state == state) return;
    _state = state;
    invalidate(INVALIDATION_FLAG_STATE);
}

void Button::resetTouch() {
    _touchId = -1;
    setState(ButtonState::Up);
}

bool Button::isOver(QPointF stagePoint) {
    if (!stage()) return false;
    return hitTest(globalToLocal(stagePoint)) != nullptr;
}

void Button::onTouch(display::TouchEvent& event) {
    if (!isEnabled()) {
        _touchId = -1;
        return;
    }
    // Only a touch that begins on the button is picked up, so a finger sliding in from outside
    // does not press it.
    if (_touchId < 0) {
        if (auto touch = event.getTouch(this, display::TouchPhase::Began)) {
            _touchId = touch->id;
            setState(ButtonState::Down);
        }
        return;
    }
    const auto& touches = event.touches();
    // The event may carry several touches; while one is followed, the others are ignored.
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const display::Touch& t) { return t.id == _touchId; });
    if (it == touches.end()) return;
    const bool over = isOver(it->position);
    if (it->phase == display::TouchPhase::Moved) {
        // Sliding off releases the look but keeps the id, so sliding back presses the button
        // again.
        setState(over ? ButtonState::Down : ButtonState::Up);
    } else if (it->phase == display::TouchPhase::Ended) {
        // The touch is cleared before the dispatch, so that listeners find the button at rest.
        _touchId = -1;
        setState(ButtonState::Up);
        if (over) dispatchEventWith(display::Events::TRIGGERED);
    }
}

void Button::draw() {
    // The label, in the format of the state.
    if (!_label.isEmpty() && !_labelRenderer) {
        // Created with the first non-empty label and then kept; an empty label only hides it.
        _labelRenderer = addChild(std::make_unique<TextRenderer>());
        _labelRenderer->setTouchable(false);
    }
    if (_labelRenderer) {
        _labelRenderer->setVisible(!_label.isEmpty());
        _labelRenderer->setText(_label);
        const bool disabled = _state == ButtonState::Disabled && _disabledLabelFormat;
        _labelRenderer->setTextFormat(disabled ? *_disabledLabelFormat : _labelFormat);
    }

    // Measured: the skin's size, grown to hold the paddings and the content.
    const bool hasLabel = _labelRenderer && !_label.isEmpty();
    // Measured only now, because the text and format set above decide the size.
    const QSizeF labelSize = hasLabel ? _labelRenderer->measureText() : QSizeF(0, 0);
    const QSizeF iconSize = _icon ? QSizeF(_icon->width(), _icon->height()) : QSizeF(0, 0);
    const double contentWidth = iconSize.width() + labelSize.width() + (_icon && hasLabel ? _gap : 0);
    const double contentHeight = std::max(iconSize.height(), labelSize.height());
    // Without a default skin, the last skin present gives the size.
    QSizeF skinSize = _skins[0].size;
    if (!_skins[0].object)
        for (const Skin& skin : _skins)
            if (skin.object) skinSize = skin.size;
    // A skin 100 wide with paddings of 10, an icon of 16, a gap of 4 and a label of 70 gives
    // max(100, 10 + 90 + 10) = 110.
    const double w = std::max(skinSize.width(), _paddingLeft + contentWidth + _paddingRight);
    const double h = std::max(skinSize.height(), _paddingTop + contentHeight + _paddingBottom);
    setSizeInternal(std::ceil(w), std::ceil(h));

    // The skin of the state shows, at the button's size.
    int shown = _state == ButtonState::Down ? 1 : _state == ButtonState::Disabled ? 2 : 0;
    // A state without a skin falls back to the default one, and without that to the last skin
    // present.
    if (!_skins[shown].object) shown = 0;
    if (!_skins[shown].object)
        for (int i = 0; i < 3; ++i)
            if (_skins[i].object) shown = i;
    for (int i = 0; i < 3; ++i) {
        display::DisplayObject* skin = _skins[i].object;
        if (!skin) continue;
        skin->setVisible(i == shown);
        skin->setPosition(0, 0);
        skin->setWidth(actualWidth());
        skin->setHeight(actualHeight());
    }
    layoutContent();
}

void Button::layoutContent() {
    const bool hasLabel = _labelRenderer && !_label.isEmpty();
    const QSizeF labelSize = hasLabel ? _labelRenderer->measureText() : QSizeF(0, 0);
    const QSizeF iconSize = _icon ? QSizeF(_icon->width(), _icon->height()) : QSizeF(0, 0);
    const double contentWidth = iconSize.width() + labelSize.width() + (_icon && hasLabel ? _gap : 0);
    const double innerLeft = _paddingLeft, innerRight = actualWidth() - _paddingRight;
    // With a width of 200, paddings of 10 and content of 90, x is 10 + (180 - 90) / 2 = 55.
    // Content wider than the space sticks out equally on both sides.
    double x = innerLeft + (innerRight - innerLeft - contentWidth) / 2;
    if (_horizontalAlign == HorizontalAlign::Left)
        x = innerLeft;
    else if (_horizontalAlign == HorizontalAlign::Right)
        x = innerRight - contentWidth;

    // The icon stands on the label's baseline; the two together are centred vertically.
    const double baseline = hasLabel ? _labelRenderer->baseline() : 0;
    // Here top and bottom are measured from the label's top edge. A label 20 high with its
    // baseline at 15 and an icon 24 high give top -9 and bottom 20, a block 29 high. In an inner
    // height of 40 from 0 the block starts at 5.5, which is also the icon's y, and the label goes
    // to 14.5 before rounding.
    const double top = hasLabel ? std::min(0.0, baseline - iconSize.height()) : 0;
    const double bottom = hasLabel ? std::max(labelSize.height(), baseline) : iconSize.height();
    const double innerTop = _paddingTop, innerBottom = actualHeight() - _paddingBottom;
    const double blockTop = innerTop + (innerBottom - innerTop - (bottom - top)) / 2;
    if (_icon) {
        const double iconY = hasLabel ? blockTop - top + baseline - iconSize.height() : blockTop;
        // The icon's bounds need not start at its position. Adding the difference puts the visible
        // edge at x: an icon at 0 whose bounds start at -8 is moved to x + 8.
        const QRectF b = _icon->bounds(this);
        _icon->setPosition(std::round(x + _icon->x() - b.left()), std::round(iconY + _icon->y() - b.top()));
        x += iconSize.width() + (hasLabel ? _gap : 0);
    }
    // By now x has moved past the icon and the gap, if there is an icon. Whole coordinates keep
    // the text off fractional positions within the button.
    if (hasLabel) _labelRenderer->setPosition(std::round(x), std::round(blockTop - top));
}

} // namespace ui
