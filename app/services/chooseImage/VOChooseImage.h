/*
 * Holds one loaded bitmap by shared ownership; the pointer is null until the setter has been
 * called.
 */
#pragma once

#include "runtime/Bitmap.h"

#include <memory>

namespace vorlix {

// A loaded photo.
class VOChooseImage {
public:
    const std::shared_ptr<runtime::Bitmap>& image() const { return _image; }
    void image(std::shared_ptr<runtime::Bitmap> value) { _image = std::move(value); }

private:
    std::shared_ptr<runtime::Bitmap> _image;
};

} // namespace vorlix
