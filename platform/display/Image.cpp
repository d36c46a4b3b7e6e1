#include "display/Image.h"

#include <QPainter>

namespace display {

Image::Image(Texture texture) : _texture(std::move(texture)) { readjustSize(); }

void Image::setTexture(Texture texture) {
    _texture = std::move(texture);
    if (!_scale9Grid) readjustSize();
    requestRedraw();
}

void Image::readjustSize() {
    _size = QSizeF(_texture.width(), _texture.height());
    requestRedraw();
}

void Image::setTextureSmoothing(TextureSmoothing smoothing) {
    _smoothing = smoothing;
    requestRedraw();
}

void Image::setScale9Grid(std::optional<QRect> grid) {
    _scale9Grid = grid;
    requestRedraw();
}

double Image::width() const { return _scale9Grid ? _size.width() * scaleX() : DisplayObject::width(); }

double Image::height() const { return _scale9Grid ? _size.height() * scaleY() : DisplayObject::height(); }

void Image::setWidth(double value) {
    if (!_scale9Grid) return DisplayObject::setWidth(value);
    _size.setWidth(value / scaleX());
    requestRedraw();
}

void Image::setHeight(double value) {
    if (!_scale9Grid) return DisplayObject::setHeight(value);
    _size.setHeight(value / scaleY());
    requestRedraw();
}

void Image::render(QPainter& painter, double alpha) const {
    if (_texture.isNull()) return;
    painter.setOpacity(alpha);
    const bool smooth = _smoothing != TextureSmoothing::None;
    if (!_scale9Grid) {
        _texture.draw(painter, localBounds(), smooth);
        return;
    }
    // Nine slices: corners at their own size, edges stretched one way, the middle both ways.
    const QRect g = *_scale9Grid;
    const double tw = _texture.width(), th = _texture.height();
    const double left = g.left(), top = g.top(), right = tw - g.right() - 1, bottom = th - g.bottom() - 1;
    const double w = _size.width(), h = _size.height();
    const double sx = std::min(1.0, w / std::max(1.0, left + right));
    const double sy = std::min(1.0, h / std::max(1.0, top + bottom));
    const double xs[] = {0, left, tw - right, tw}, ys[] = {0, top, th - bottom, th};
    const double dxs[] = {0, left * sx, w - right * sx, w}, dys[] = {0, top * sy, h - bottom * sy, h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRect source(static_cast<int>(xs[col]), static_cast<int>(ys[row]),
                               static_cast<int>(xs[col + 1] - xs[col]), static_cast<int>(ys[row + 1] - ys[row]));
            const QRectF target(dxs[col], dys[row], dxs[col + 1] - dxs[col], dys[row + 1] - dys[row]);
            if (source.isEmpty() || target.isEmpty()) continue;
            _texture.subTexture(source).draw(painter, target, smooth);
        }
}

} // namespace display
