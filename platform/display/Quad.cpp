/*
 * Fills a rectangle with one colour and requests a redraw when its colour or size is set.
 */
#include "display/Quad.h"

#include <QPainter>

namespace display {

Quad::Quad(double width, double height, QColor color)
    : _width(width)
    , _height(height)
    , _color(color) {}

void Quad::setColor(QColor color) {
    _color = color;
    requestRedraw();
}

void Quad::setSize(double width, double height) {
    // Requested before and after the change, to cover both the old and new rectangle.
    requestRedraw();
    _width = width;
    _height = height;
    requestRedraw();
}

void Quad::render(QPainter& painter, double alpha) const {
    painter.setOpacity(alpha);
    painter.fillRect(localBounds(), _color);
}

} // namespace display
