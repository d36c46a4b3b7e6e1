#pragma once

#include "display/Texture.h"

#include <QHash>
#include <QStringList>

namespace display {

// Named regions of one picture. The region map is JSON:
// {"image": "atlas.png", "regions": {"name": {"x": 0, "y": 0, "w": 10, "h": 10}, ...}}
class TextureAtlas {
public:
    TextureAtlas() = default;
    TextureAtlas(Texture texture, const QByteArray& regionMapJson);
    // Reads the map and the picture it names, beside it.
    static TextureAtlas fromFile(const QString& regionMapPath);

    // The region of that name; a null texture (and a debug line) when there is none.
    Texture getTexture(const QString& name) const;
    QStringList names() const { return _regions.keys(); }
    bool isEmpty() const { return _regions.isEmpty(); }
    const Texture& texture() const { return _texture; }

private:
    Texture _texture;
    QHash<QString, Texture> _regions;
};

} // namespace display
