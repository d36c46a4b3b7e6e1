/*
 * Draws a texture, either whole over the local bounds or, with a scale-9 grid, cut into nine parts
 * around that grid. In the second case _size holds the wanted size, setWidth() and setHeight()
 * change it instead of the scale, and scale9Picture() builds a picture of that size which render()
 * reuses. The picture is dropped when the texture or grid is set and rebuilt when the rounded size
 * changes.
 */
#include "display/Image.h"

#include <QPainter>

namespace display {

Image::Image(Texture texture)
    : _texture(std::move(texture)) {
    readjustSize();
}

void Image::setTexture(Texture texture) {
    requestRedraw();
    _texture = std::move(texture);
    _scale9Cache = Texture();
    if (!_scale9Grid) _size = QSizeF(_texture.width(), _texture.height());
    requestRedraw();
}

void Image::readjustSize() {
    requestRedraw();
    _size = QSizeF(_texture.width(), _texture.height());
    requestRedraw();
}

void Image::setTextureSmoothing(TextureSmoothing smoothing) {
    _smoothing = smoothing;
    requestRedraw();
}

void Image::setScale9Grid(std::optional<QRect> grid) {
    _scale9Grid = grid;
    _scale9Cache = Texture();
    requestRedraw();
}

double Image::width() const {
    return _scale9Grid ? _size.width() * scaleX() : DisplayObject::width();
}

double Image::height() const {
    return _scale9Grid ? _size.height() * scaleY() : DisplayObject::height();
}

void Image::setWidth(double value) {
    if (!_scale9Grid) return DisplayObject::setWidth(value);
    requestRedraw();
    // At scaleX 2 a value of 300 stores 150, so width() gives 300 again.
    _size.setWidth(value / scaleX());
    requestRedraw();
}

void Image::setHeight(double value) {
    if (!_scale9Grid) return DisplayObject::setHeight(value);
    requestRedraw();
    _size.setHeight(value / scaleY());
    requestRedraw();
}

const Texture& Image::scale9Picture() const {
    // Rounding lets sizes such as 100.2 and 100.4 share one picture; the minimum of 1 keeps the
    // canvas from being empty.
    const QSize size(std::max(1, qRound(_size.width())), std::max(1, qRound(_size.height())));
    if (!_scale9Cache.isNull() && _scale9Cache.width() == size.width() &&
        _scale9Cache.height() == size.height())
        return _scale9Cache;
    // Corners at their own size, edges stretched one way, the middle both ways, on whole pixels.
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    const QRect g = *_scale9Grid;
    const int tw = _texture.width(), th = _texture.height();
    // QRect::right() is the last column inside, hence the - 1: a grid over columns 10 to 21 of a
    // texture 30 wide leaves 8 on the right.
    const int left = g.left(), top = g.top(), right = tw - g.right() - 1, bottom = th - g.bottom() - 1;
    const int w = size.width(), h = size.height();
    // Corners shrink when they do not fit but never grow: borders of 10 and 8 in a width of 9 give
    // 0.5, so 5 and 4 with no middle.
    const double sx = std::min(1.0, w / std::max(1.0, double(left + right)));
    const double sy = std::min(1.0, h / std::max(1.0, double(top + bottom)));
    const int xs[] = {0, left, tw - right, tw}, ys[] = {0, top, th - bottom, th};
    const int dxs[] = {0, qRound(left * sx), w - qRound(right * sx), w};
    const int dys[] = {0, qRound(top * sy), h - qRound(bottom * sy), h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRect source(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            const QRect target(dxs[col], dys[row], dxs[col + 1] - dxs[col], dys[row + 1] - dys[row]);
            if (source.isEmpty() || target.isEmpty()) continue;
            _texture.subTexture(source).draw(painter, target, true);
        }
    painter.end();
    _scale9Cache = Texture(std::move(canvas));
    return _scale9Cache;
}

void Image::render(QPainter& painter, double alpha) const {
    if (_texture.isNull()) return;
    // Replaces the painter's opacity rather than multiplying it, as renderTree() has already
    // worked the parents' alpha in.
    painter.setOpacity(alpha);
    const bool smooth = _smoothing != TextureSmoothing::None;
    if (!_scale9Grid) {
        _texture.draw(painter, localBounds(), smooth);
        return;
    }
    const Texture& picture = scale9Picture();
    picture.draw(painter, QRectF(QPointF(0, 0), _size), smooth);
}

} // namespace display
