#pragma once

#include "display/DisplayObject.h"

#include <QColor>

namespace display {

// A solid rectangle. Fully transparent, it still takes touches.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, QColor color = Qt::white);

    QColor color() const { return _color; }
    void setColor(QColor color);
    // Changes the rectangle itself, not the scale.
    void setSize(double width, double height);

    QRectF localBounds() const override { return {0, 0, _width, _height}; }
    void render(QPainter& painter, double alpha) const override;

private:
    double _width;
    double _height;
    QColor _color;
};

} // namespace display
