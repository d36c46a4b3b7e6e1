#pragma once

#include "display/Image.h"
#include "display/Texture.h"

#include <QRect>

#include <memory>

namespace ui {

// A texture with the grid (in texture pixels) whose middle stretches: the picture of a nine-slice image.
struct Scale9Textures {
    display::Texture texture;
    QRect grid;

    bool isNull() const { return texture.isNull(); }
    // A new nine-slice image of these textures; its width and height stretch the middle only.
    std::unique_ptr<display::Image> makeImage() const {
        auto image = std::make_unique<display::Image>(texture);
        image->setScale9Grid(grid);
        return image;
    }
};

} // namespace ui
