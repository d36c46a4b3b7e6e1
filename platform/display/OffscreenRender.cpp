#include "display/OffscreenRender.h"

#include <QPainter>

namespace display {

QImage drawToImage(const DisplayObject& subtree, const QTransform& rootTransform, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(rootTransform);
    renderTree(subtree, painter, 1.0);
    return image;
}

} // namespace display
