#include "DrawnStickers.h"

#include "DrawnKit.h"

#include <QHash>
#include <QPainter>

namespace {

const QHash<QString, drawn::Entry>& table() {
    static const QHash<QString, drawn::Entry> entries = [] {
        QHash<QString, drawn::Entry> all;
        for (const auto& group :
             {drawn::hats(), drawn::hairstyles(), drawn::mustaches(), drawn::glasses(), drawn::accessories()})
            for (const auto& entry : group) all.insert(QString::fromLatin1(entry.name), entry);
        return all;
    }();
    return entries;
}

} // namespace

QImage drawnSticker(const QString& name, int size) {
    const auto found = table().constFind(name);
    if (found == table().constEnd() || size <= 0) return QImage();

    const QSizeF box = found->box;
    const qreal scale = size / qMax(box.width(), box.height());
    QImage image(qMax(1, qRound(box.width() * scale)), qMax(1, qRound(box.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    found->paint(painter);
    return image;
}
