/*
 * Collects named pictures, lays them out on one transparent page and saves that page with a JSON
 * map of where each picture lies. add() fills the entries, pack() gives them rectangles and paints
 * the page, and region() and write() then read those results, so pack() has to succeed before
 * either is useful. A picture added later has an empty rectangle until pack() runs again.
 */
#include "StickerAtlas.h"

#include "AtlasPacker.h"
#include "display/PixelFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>

namespace assetgen {

void StickerAtlas::add(const QString& name, const QImage& picture) {
    _entries.push_back({name, picture, {}});
}

// Sizes go in by entry index and rectangles come back by the same index, so the entries must not
// be reordered between the two loops. A failed packing leaves the earlier page and rectangles as
// they were.
bool StickerAtlas::pack() {
    std::vector<QSize> sizes;
    sizes.reserve(_entries.size());
    for (const Entry& e : _entries)
        sizes.push_back(e.picture.size());
    const auto packing = AtlasPacker::pack(sizes, kMaxSide, kPadding);
    if (!packing) return false;

    _page = QImage(packing->pageSize, QImage::Format_ARGB32_Premultiplied);
    _page.fill(Qt::transparent);
    QPainter painter(&_page);
    // Source mode copies pixels, alpha included, instead of blending them with the page.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (size_t i = 0; i < _entries.size(); ++i) {
        _entries[i].rect = packing->rects[i];
        painter.drawImage(_entries[i].rect.topLeft(), _entries[i].picture);
    }
    return true;
}

// Gives the first match, or a null rectangle for an unknown name. Names should be unique, since
// the JSON map in write() keeps the last entry of a repeated name.
QRect StickerAtlas::region(const QString& name) const {
    for (const Entry& e : _entries)
        if (e.name == name) return e.rect;
    return {};
}

bool StickerAtlas::write(const QString& dir, const QString& baseName) const {
    // The map refers to the page by bare file name, so both files belong in the same folder: "set"
    // gives "set.json" pointing to "set.argb".
    const QString imageName = baseName + ".argb";
    QJsonObject regions;
    for (const Entry& e : _entries) {
        regions.insert(
            e.name,
            QJsonObject{{"x", e.rect.x()}, {"y", e.rect.y()}, {"w", e.rect.width()}, {"h", e.rect.height()}});
    }
    const QJsonObject root{{"image", imageName}, {"regions", regions}};

    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write keeps the old map.
    QSaveFile json(QDir(dir).filePath(baseName + ".json"));
    if (!json.open(QIODevice::WriteOnly)) return false;
    json.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!json.commit()) return false;

    return display::PixelFile::write(_page, QDir(dir).filePath(imageName));
}

} // namespace assetgen
