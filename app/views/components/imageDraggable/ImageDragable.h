#pragma once

#include "display/Image.h"

namespace vorlix {

// A sticker's picture. It only marks the picture, so that touch handling can tell it from the sticker's
// selection rectangle and delete button.
class ImageDragable : public display::Image {
public:
    using display::Image::Image;
};

} // namespace vorlix
