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

QImage drawToImage(const DisplayObject& subtree, const QTransform& rootTransform, QSize size, QRect area) {
    area &= QRect(QPoint(), size);
    if (area.isEmpty()) return {};
    // The canvas keeps the whole render area's coordinates, so that every picture is sampled where it was;
    // only the area's rows are cleared and drawn (a clip across its columns would move the samples).
    auto canvas = std::make_unique<QImage>(size, QImage::Format_ARGB32_Premultiplied);
    if (canvas->isNull()) return {};
    const qsizetype stride = canvas->bytesPerLine();
    uchar* top = canvas->scanLine(area.top());
    QImage(top, size.width(), area.height(), stride, canvas->format()).fill(Qt::transparent);
    {
        QPainter painter(canvas.get());
        painter.setClipRect(QRect(0, area.top(), size.width(), area.height()));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(rootTransform);
        renderTree(subtree, painter, 1.0);
    }
    const QImage::Format format = canvas->format();
    uchar* corner = top + area.left() * 4;
    return QImage(
        corner, area.width(), area.height(), stride, format,
        [](void* owned) { delete static_cast<QImage*>(owned); }, canvas.release());
}

} // namespace display
