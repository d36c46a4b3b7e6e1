/*
 * Lays visible children out in a column, shifts them by the scroll position and clips them to the
 * view. Changes to the children, the layout or the position only mark the layout invalid; draw
 * does the placing and works out how far the column can scroll. Touch handling follows one touch
 * by its id, turns its drag into a position and validates at once.
 */
#include "ui/ScrollContainer.h"

#include "display/Events.h"

#include <algorithm>
#include <cmath>

namespace ui {

ScrollContainer::ScrollContainer() {
    setHitsWholeRectangle(true);
    _lifetime += addEventListener(display::Events::ADDED, [this](runtime::Event& e) {
        auto* child = dynamic_cast<display::DisplayObject*>(e.target());
        // Only direct children count; a notice about a deeper descendant leaves the column as it
        // is.
        if (child && child->parent() == this) {
            watchChild(child);
            invalidate(INVALIDATION_FLAG_LAYOUT);
        }
    });
    _lifetime += addEventListener(display::Events::REMOVED, [this](runtime::Event& e) {
        auto* child = dynamic_cast<display::DisplayObject*>(e.target());
        if (!child || child->parent() != this) return;
        // The sweep also drops entries whose child has died in the meantime.
        std::erase_if(_resizeWatches, [child](const auto& w) { return !w.first || w.first.get() == child; });
        invalidate(INVALIDATION_FLAG_LAYOUT);
    });
    _lifetime +=
        on<display::TouchEvent>(display::Events::TOUCH, [this](display::TouchEvent& e) { onTouch(e); });
}

ScrollContainer::~ScrollContainer() = default;

void ScrollContainer::watchChild(display::DisplayObject* child) {
    // A child control that changes its size moves the others.
    if (auto* control = dynamic_cast<Control*>(child))
        _resizeWatches.emplace_back(
            child, control->addEventListener(display::Events::RESIZE, [this](runtime::Event&) {
                invalidate(INVALIDATION_FLAG_LAYOUT);
            }));
}

void ScrollContainer::setLayout(const VerticalLayout& layout) {
    _layout = layout;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollContainer::setVerticalScrollPosition(double value) {
    // The range comes from the last draw: before the first one _maxScrollY is 0, so any position
    // set then ends up as 0.
    value = std::clamp(value, 0.0, std::max(0.0, _maxScrollY));
    if (value == _scrollY) return;
    _scrollY = value;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollContainer::initialize() {}

std::vector<display::DisplayObject*> ScrollContainer::items() const {
    std::vector<display::DisplayObject*> result;
    for (int i = 0; i < numChildren(); ++i)
        if (display::DisplayObject* child = getChildAt(i); child->visible()) result.push_back(child);
    return result;
}

void ScrollContainer::draw() {
    const auto children = items();
    // Child controls settle their sizes first, since the column is measured from them.
    for (display::DisplayObject* child : children)
        if (auto* control = dynamic_cast<Control*>(child)) control->validate();

    const QSizeF column = _layout.measure(children);
    setSizeInternal(column.width(), column.height());
    const QSizeF view(actualWidth(), actualHeight());
    _layout.layout(children, view);

    // A column of 500 in a view of 300 can scroll by 200. If it shrinks to 400, the range falls to
    // 100 and a position of 150 is pulled back to 100.
    _maxScrollY = std::max(0.0, column.height() - view.height());
    _scrollY = std::clamp(_scrollY, 0.0, _maxScrollY);
    // The shift has to follow the layout, which knows nothing of the scroll position.
    if (_scrollY != 0)
        for (display::DisplayObject* child : children)
            child->setY(child->y() - _scrollY);
    setClipRect(QRectF(0, 0, view.width(), view.height()));
}

void ScrollContainer::onTouch(display::TouchEvent& event) {
    if (_touchId < 0) {
        if (auto touch = event.getTouch(this, display::TouchPhase::Began)) {
            _touchId = touch->id;
            _touchStartY = touch->position.y();
            _scrollStartY = _scrollY;
            _dragging = false;
        }
        return;
    }
    const auto& touches = event.touches();
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const display::Touch& t) { return t.id == _touchId; });
    if (it == touches.end()) return;
    const double dy = it->position.y() - _touchStartY;
    if (it->phase == display::TouchPhase::Ended) {
        _touchId = -1;
        _dragging = false;
        return;
    }
    if (it->phase != display::TouchPhase::Moved || _maxScrollY <= 0) return;
    // The threshold counts only until the drag starts; after that, moving back close to the
    // starting point still scrolls.
    if (!_dragging && std::abs(dy) < DRAG_THRESHOLD) return;
    _dragging = true;
    // Reckoned from where the touch began, not from the last move, so rounding or clamping does
    // not add up. From position 50, a finger 20 further up (dy = -20) gives 70.
    setVerticalScrollPosition(_scrollStartY - dy);
    validate();
}

} // namespace ui
