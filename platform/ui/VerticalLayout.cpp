/*
 * Stacks items from top to bottom by moving them, never resizing them. layout() first takes the
 * column's size from measure(), uses the height left over to find the starting y, then places each
 * item by its bounds in its parent.
 */
#include "ui/VerticalLayout.h"

#include "display/DisplayObject.h"
#include "display/Sprite.h"

#include <algorithm>

namespace ui {

void VerticalLayout::setPaddings(double top, double right, double bottom, double left) {
    _paddingTop = top;
    _paddingRight = right;
    _paddingBottom = bottom;
    _paddingLeft = left;
}

QSizeF VerticalLayout::measure(const std::vector<display::DisplayObject*>& items) const {
    double widest = 0, height = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        widest = std::max(widest, items[i]->width());
        // The gap comes before every item but the first: heights 10, 20 and 30 with a gap of 5
        // make 70.
        height += items[i]->height() + (i > 0 ? _gap : 0);
    }
    return {widest + _paddingLeft + _paddingRight, height + _paddingTop + _paddingBottom};
}

QSizeF VerticalLayout::layout(const std::vector<display::DisplayObject*>& items, QSizeF view) const {
    const QSizeF column = measure(items);
    double y = _paddingTop;
    // A column taller than the view leaves nothing to share out, so it starts at the top padding.
    const double free = view.height() - column.height();
    if (free > 0 && _verticalAlign == VerticalAlign::Middle)
        y += free / 2;
    else if (free > 0 && _verticalAlign == VerticalAlign::Bottom)
        y += free;
    const double innerWidth = view.width() - _paddingLeft - _paddingRight;
    for (display::DisplayObject* item : items) {
        // Placed by its bounds, so a pivot or a scale does not shift it.
        const QRectF b = item->bounds(item->parent());
        double x = _paddingLeft;
        if (_horizontalAlign == HorizontalAlign::Center)
            x += (innerWidth - b.width()) / 2;
        else if (_horizontalAlign == HorizontalAlign::Right)
            x += innerWidth - b.width();
        // Moves the item by the distance from its bounds to the target: with x() at 0, bounds
        // starting at -10 and a target of 20, it goes to 30.
        item->setPosition(item->x() + x - b.left(), item->y() + y - b.top());
        y += b.height() + _gap;
    }
    return column;
}

} // namespace ui
