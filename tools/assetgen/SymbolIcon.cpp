/*
 * Renders an SVG glyph into a square image and recolours it. The drawing supplies only the shape:
 * its alpha is kept and its own colours are replaced.
 */
#include "SymbolIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace assetgen {

QImage SymbolIcon::render(const QString& svgPath, int size, const QColor& color, bool mirrored) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (mirrored) {
        // The shift brings the flipped drawing back into view: x lands at size - x, so in a 24
        // pixel icon 5 goes to 19.
        painter.translate(size, 0);
        painter.scale(-1, 1);
    }
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.resetTransform();
    // SourceIn scales the fill by the alpha already there, so soft edges stay soft and empty
    // pixels stay clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

} // namespace assetgen
