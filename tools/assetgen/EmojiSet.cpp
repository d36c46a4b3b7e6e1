/*
 * Reads an icon set from JSON into a hash of SVG fragments and rasterises one on request. load()
 * resolves sizes and aliases up front, so render() needs a single lookup and wraps the stored body
 * in an SVG document of its own. An unknown id or a body that QtSvg rejects gives a null image.
 */
#include "EmojiSet.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace assetgen {

bool EmojiSet::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Text that does not parse yields an empty object, so it adds no icons.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const double setWidth = root.value("width").toDouble(16);
    const double setHeight = root.value("height").toDouble(16);

    const QJsonObject icons = root.value("icons").toObject();
    for (auto it = icons.begin(); it != icons.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        Icon icon;
        icon.body = o.value("body").toString();
        icon.left = o.value("left").toDouble(0);
        icon.top = o.value("top").toDouble(0);
        icon.width = o.value("width").toDouble(setWidth);
        icon.height = o.value("height").toDouble(setHeight);
        _icons.insert(it.key(), icon);
    }
    // Aliases name a parent icon, sometimes mirrored.
    const QJsonObject aliases = root.value("aliases").toObject();
    // This has to follow the icons loop, since a parent is looked up among the icons already
    // stored. An alias whose parent is not found is skipped.
    for (auto it = aliases.begin(); it != aliases.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        const auto parent = _icons.constFind(o.value("parent").toString());
        if (parent == _icons.constEnd()) continue;
        Icon icon = *parent;
        // Two flips cancel out: a mirrored alias of a mirrored parent is drawn unmirrored.
        icon.hFlip = o.value("hFlip").toBool(false) != icon.hFlip;
        _icons.insert(it.key(), icon);
    }
    return !_icons.isEmpty();
}

QImage EmojiSet::render(const QString& id, int size) const {
    const auto it = _icons.constFind(id);
    if (it == _icons.constEnd()) return {};
    const Icon& icon = *it;

    // The body goes in last because each arg() replaces the lowest numbered marker left; a percent
    // sign followed by a digit inside the body would otherwise be taken for one.
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                       "viewBox=\"%1 %2 %3 %4\">%5</svg>")
                            .arg(icon.left)
                            .arg(icon.top)
                            .arg(icon.width)
                            .arg(icon.height)
                            .arg(icon.body);
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid()) return {};

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (icon.hFlip) {
        // Together these map x to size - x, so at size 64 x = 10 goes to 54. Scaling alone would
        // put the icon left of the image.
        painter.translate(size, 0);
        painter.scale(-1, 1);
    }
    // The longer side fills the square and the other is centred: 36 by 18 at size 72 is drawn 72
    // by 36, starting at y = 18.
    const double scale = size / std::max(icon.width, icon.height);
    const QSizeF drawn(icon.width * scale, icon.height * scale);
    renderer.render(&painter,
                    QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2), drawn));
    return image;
}

} // namespace assetgen
