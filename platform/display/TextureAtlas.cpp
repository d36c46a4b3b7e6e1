/*
 * Turns a JSON region map and one picture into a table of textures by name. Loading from a file
 * finds the picture's name first, then leaves the regions to the constructor, which cuts each one
 * out of the picture. Failures leave gaps and do not stop the load: lookups of what is missing
 * give a null texture.
 */
#include "display/TextureAtlas.h"

#include "display/DisplayObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace display {

TextureAtlas::TextureAtlas(Texture texture, const QByteArray& regionMapJson)
    : _texture(std::move(texture)) {
    QJsonParseError error{};
    const QJsonObject map = QJsonDocument::fromJson(regionMapJson, &error).object();
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcDisplay) << "atlas region map unreadable:" << error.errorString();
        return;
    }
    const QJsonObject regions = map.value("regions").toObject();
    for (auto it = regions.begin(); it != regions.end(); ++it) {
        const QJsonObject r = it.value().toObject();
        // A missing or non-numeric field reads as 0; without a width or height the rectangle is
        // empty and the region is skipped below.
        const QRect rect(r.value("x").toInt(), r.value("y").toInt(), r.value("w").toInt(),
                         r.value("h").toInt());
        Texture region = _texture.subTexture(rect);
        // Also true for each region when the picture itself did not load, which leaves the atlas
        // empty.
        if (region.isNull()) {
            qCDebug(lcDisplay) << "atlas region" << it.key() << "lies outside its picture" << rect;
            continue;
        }
        _regions.insert(it.key(), region);
    }
}

TextureAtlas TextureAtlas::fromFile(const QString& regionMapPath) {
    QFile file(regionMapPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcDisplay) << "no atlas region map at" << regionMapPath;
        return {};
    }
    const QByteArray json = file.readAll();
    // Parsed here for the picture's name alone; the constructor parses the same bytes again for
    // the regions.
    const QString image = QJsonDocument::fromJson(json).object().value("image").toString();
    // The picture's name is taken as a name in the map's own folder, nothing else.
    const QString picture = QFileInfo(regionMapPath).dir().filePath(QFileInfo(image).fileName());
    return TextureAtlas(Texture::fromFile(picture), json);
}

Texture TextureAtlas::getTexture(const QString& name) const {
    auto it = _regions.constFind(name);
    if (it == _regions.constEnd()) {
        qCDebug(lcDisplay) << "atlas has no region" << name;
        return {};
    }
    return it.value();
}

} // namespace display
