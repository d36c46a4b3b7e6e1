#pragma once

#include "display/Texture.h"

#include <QString>

namespace vorlix {

// One sticker of the drawer: its catalogue name and its region of the sticker atlas.
class VOImageList {
public:
    const QString& name() const { return _name; }
    void name(const QString& value) { _name = value; }
    const display::Texture& imageTexture() const { return _imageTexture; }
    void imageTexture(const display::Texture& value) { _imageTexture = value; }

private:
    QString _name;
    display::Texture _imageTexture;
};

} // namespace vorlix
