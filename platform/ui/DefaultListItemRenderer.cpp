/*
 * Draws one list row as a label over a skin and turns a finished touch into a selection. Setters
 * store their value and raise a flag, and draw() later works out text, size and skin visibility
 * together. onTouch() follows one touch id at a time; at its end it sends the item with TRIGGERED
 * and calls setIsSelected(), whose CHANGE event the list listens to.
 */
#include "ui/DefaultListItemRenderer.h"

#include "display/Events.h"
#include "display/Quad.h"
#include "display/Stage.h"
#include "ui/List.h"
#include "ui/TextRenderer.h"

#include <QFontMetricsF>

#include <algorithm>

namespace ui {

DefaultListItemRenderer::DefaultListItemRenderer() {
    setHitsWholeRectangle(true);
    _labelRenderer = addChild(std::make_unique<TextRenderer>());
    _labelRenderer->setTouchable(false);
    _lifetime +=
        on<display::TouchEvent>(display::Events::TOUCH, [this](display::TouchEvent& e) { onTouch(e); });
    _lifetime += addEventListener(display::Events::REMOVED_FROM_STAGE, [this](runtime::Event& e) {
        // A touch left half done at removal must not be completed after the cell returns to a
        // stage.
        if (e.target() == this) _touchId = -1;
    });
}

DefaultListItemRenderer::~DefaultListItemRenderer() = default;

void DefaultListItemRenderer::setData(const std::any& item) {
    // A std::any has no equality test, so setting the same item again also causes a redraw.
    _data = item;
    invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setOwner(List* owner) {
    if (_owner == owner) return;
    _owner = owner;
    invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setIsSelected(bool selected) {
    if (_isSelected == selected) return;
    _isSelected = selected;
    invalidate(INVALIDATION_FLAG_STATE);
    // Sent for changes made by code as well as by touch; the list ignores those it makes itself
    // while its _updatingCells is set.
    dispatchEventWith(display::Events::CHANGE);
}

QString DefaultListItemRenderer::label() const {
    // Without an owner only an item that holds a QString has a label.
    if (_owner) return _owner->itemToLabel(_data);
    if (auto text = std::any_cast<QString>(&_data)) return *text;
    return {};
}

void DefaultListItemRenderer::setTextFormat(const TextFormat& format) {
    _textFormat = format;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void DefaultListItemRenderer::setPadding(double value) {
    _padding = value;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

// The slot is the member pointer itself, cleared before the new skin goes in, so it doesn't keep
// pointing at the removed one.
void DefaultListItemRenderer::replaceSkin(display::DisplayObject*& slot,
                                          std::unique_ptr<display::DisplayObject> skin, int index) {
    if (slot) removeChild(slot);
    slot = nullptr;
    if (skin) {
        skin->setTouchable(false);
        slot = addChildAt(std::move(skin), index);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void DefaultListItemRenderer::setDefaultSkin(std::unique_ptr<display::DisplayObject> skin) {
    replaceSkin(_defaultSkin, std::move(skin), 0);
}

void DefaultListItemRenderer::setSelectedSkin(std::unique_ptr<display::DisplayObject> skin) {
    // Keeps the order default, selected, label whichever skin is set first: a selected skin added
    // at 0 moves to 1 when a default skin is later inserted at 0.
    replaceSkin(_selectedSkin, std::move(skin), _defaultSkin ? 1 : 0);
}

void DefaultListItemRenderer::initialize() {
    // Plain looks when the theme gave none.
    if (!_defaultSkin) setDefaultSkin(std::make_unique<display::Quad>(1, 1, QColor(0xf4, 0xf4, 0xf6)));
    if (!_selectedSkin) setSelectedSkin(std::make_unique<display::Quad>(1, 1, QColor(0xc9, 0xd3, 0xea)));
}

void DefaultListItemRenderer::draw() {
    const QString text = label();
    _labelRenderer->setText(text);
    _labelRenderer->setTextFormat(_textFormat);
    // Drops the width given at the end of the previous draw, so the text is measured without it.
    _labelRenderer->setWidth(NAN);
    const QSizeF textSize = _labelRenderer->measureText();
    // An empty label still takes one line's height, so its row doesn't shrink to the paddings
    // alone.
    const double textHeight =
        text.isEmpty() ? std::ceil(QFontMetricsF(_textFormat.toFont()).height()) : textSize.height();

    const double ownerWidth = _owner ? _owner->actualWidth() : 0;
    // Without an owner width, text 80 wide with a padding of 16 gives 80 + 32 = 112.
    const double width = ownerWidth > 0 ? ownerWidth : textSize.width() + 2 * _padding;
    setSizeInternal(width, textHeight + 2 * _padding);

    for (display::DisplayObject* skin : {_defaultSkin, _selectedSkin}) {
        if (!skin) continue;
        skin->setScale(1);
        skin->setWidth(actualWidth());
        skin->setHeight(actualHeight());
    }
    if (_defaultSkin) _defaultSkin->setVisible(!_isSelected || !_selectedSkin);
    if (_selectedSkin) _selectedSkin->setVisible(_isSelected);

    _labelRenderer->setWidth(std::max(0.0, actualWidth() - 2 * _padding));
    // The actual height can differ from the measured one when an explicit height is set: text 30
    // high in a cell of 80 is placed at y = 25.
    _labelRenderer->setPosition(_padding, std::round((actualHeight() - textHeight) / 2));
}

void DefaultListItemRenderer::onTouch(display::TouchEvent& event) {
    if (!isEnabled()) {
        _touchId = -1;
        return;
    }
    // While one touch is followed, the start of another is ignored.
    if (_touchId < 0) {
        if (auto touch = event.getTouch(this, display::TouchPhase::Began)) _touchId = touch->id;
        return;
    }
    const auto& touches = event.touches();
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const display::Touch& t) { return t.id == _touchId; });
    if (it == touches.end()) {
        _touchId = -1;
        return;
    }
    if (it->phase != display::TouchPhase::Ended) return;
    _touchId = -1;
    if (_owner && _owner->isScrolling()) return;
    display::Stage* s = stage();
    // The touch must also end on the cell, so the object under its last position is looked up
    // again.
    display::DisplayObject* hit = s ? s->hitTest(it->position) : nullptr;
    if (!hit || !contains(hit)) return;
    // A TRIGGERED listener may destroy this cell, so it is selected only if it still exists.
    // Tapping a selected cell sends TRIGGERED again but no CHANGE.
    display::WeakRef<DefaultListItemRenderer> self(this);
    dispatchEventWith(display::Events::TRIGGERED, true, _data);
    if (self) setIsSelected(true);
}

} // namespace ui
