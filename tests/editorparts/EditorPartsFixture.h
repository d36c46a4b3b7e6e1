#pragma once

#include "display/Quad.h"
#include "display/Texture.h"
#include "display/TextureAtlas.h"
#include "support/Harness.h"
#include "support/SolidImage.h"
#include "ui/Control.h"
#include "ui/Scale9Textures.h"
#include "ui/Theme.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace editorparts {

// An atlas of regions laid out in a row, each given as name → size.
inline display::TextureAtlas makeAtlas(const std::vector<std::pair<QString, QSize>>& regions) {
    QJsonObject map;
    int x = 0, height = 1;
    for (const auto& [name, size] : regions) {
        map.insert(name, QJsonObject{{"x", x}, {"y", 0}, {"w", size.width()}, {"h", size.height()}});
        x += size.width();
        height = std::max(height, size.height());
    }
    const QJsonObject json{{"image", "atlas.png"}, {"regions", map}};
    return display::TextureAtlas(display::Texture(support::solidImage({std::max(1, x), height}, Qt::red)),
                                 QJsonDocument(json).toJson());
}

// A hidden 540 × 960 stage (W = H-ratio of a phone, S = W) with a plain Sprite root, started on a manual
// clock, and a theme that the tests fill.
class EditorPartsFixture : public ::testing::Test, public support::Harness {
protected:
    ui::Theme theme{window};
};

} // namespace editorparts
