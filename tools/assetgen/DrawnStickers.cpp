/*
 * Turns named paint callbacks into images cropped to what they paint. The first lookup builds a
 * table for which each sticker is painted once onto a probe image to find its bounds; later calls
 * reuse those bounds and paint again at the requested size. paintInto() serves both passes, so
 * they map units to pixels by the same rule.
 */
#include "DrawnStickers.h"

#include "DrawnKit.h"

#include <QHash>
#include <QPainter>

namespace {

struct Sticker {
    drawn::Entry entry;
    QRectF bounds; // what the entry paints, in its units
};

void paintInto(QImage& image, const drawn::Entry& entry, qreal scale, QPointF origin) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A point p lands at (p - origin) * scale. With the probe's origin of -64 and scale of 1.5,
    // (0, 0) lands on pixel 96.
    painter.scale(scale, scale);
    painter.translate(-origin);
    entry.paint(painter);
}

// The painted area of `entry`, found by drawing it once on a roomy canvas.
QRectF measure(const drawn::Entry& entry) {
    constexpr qreal scale = 1.5, reach = 64, span = 256 + 2 * reach;
    QImage probe(int(span * scale), int(span * scale), QImage::Format_ARGB32_Premultiplied);
    paintInto(probe, entry, scale, QPointF(-reach, -reach));
    int left = probe.width(), top = probe.height(), right = -1, bottom = -1;
    for (int y = 0; y < probe.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(row[x]) > 0) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    }
    // Empty bounds make drawnSticker() return a null image.
    if (right < 0) return QRectF();
    // Pixel 96 maps back to 96 / 1.5 - 64 = 0. The + 1 counts the last painted pixel, and the 2
    // extra units leave a margin around soft edges.
    return QRectF(left / scale - reach, top / scale - reach, (right - left + 1) / scale,
                  (bottom - top + 1) / scale)
        .adjusted(-2, -2, 2, 2);
}

const QHash<QString, Sticker>& table() {
    static const QHash<QString, Sticker> stickers = [] {
        QHash<QString, Sticker> all;
        for (const auto& group :
             {drawn::hats(), drawn::hairstyles(), drawn::mustaches(), drawn::glasses(), drawn::accessories()})
            for (const auto& entry : group)
                all.insert(QString::fromLatin1(entry.name), {entry, measure(entry)});
        return all;
    }();
    return stickers;
}

} // namespace

QImage drawnSticker(const QString& name, int size) {
    const auto found = table().constFind(name);
    if (found == table().constEnd() || size <= 0 || found->bounds.isEmpty()) return QImage();

    const QRectF bounds = found->bounds;
    const qreal scale = size / qMax(bounds.width(), bounds.height());
    // Bounds of 200 by 50 at size 128 give a scale of 0.64 and an image of 128 by 32. The lower
    // limit keeps the short side from rounding to 0.
    QImage image(qBound(1, qRound(bounds.width() * scale), size),
                 qBound(1, qRound(bounds.height() * scale), size), QImage::Format_ARGB32_Premultiplied);
    paintInto(image, found->entry, scale, bounds.topLeft());
    return image;
}
