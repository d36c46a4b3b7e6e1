#pragma once

#include "ui/TextFormat.h"

#include <QSizeF>

#include <vector>

namespace display {
class DisplayObject;
}

namespace ui {

enum class VerticalAlign { Top, Middle, Bottom };

// Stacks items in a column with a gap between them. Across, each item is aligned within the view's width
// (centred by default); a column shorter than the view is aligned within its height (centred by default).
class VerticalLayout {
public:
    double gap() const { return _gap; }
    void setGap(double value) { _gap = value; }
    void setPadding(double all) { _paddingTop = _paddingRight = _paddingBottom = _paddingLeft = all; }
    void setPaddings(double top, double right, double bottom, double left);
    double paddingTop() const { return _paddingTop; }
    double paddingRight() const { return _paddingRight; }
    double paddingBottom() const { return _paddingBottom; }
    double paddingLeft() const { return _paddingLeft; }
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align) { _horizontalAlign = align; }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign align) { _verticalAlign = align; }

    // The column's size with its paddings: the widest item, the items' heights and the gaps.
    QSizeF measure(const std::vector<display::DisplayObject*>& items) const;
    // Places the items within a view of that size; returns the column's size.
    QSizeF layout(const std::vector<display::DisplayObject*>& items, QSizeF view) const;

private:
    double _gap = 0;
    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
};

} // namespace ui
