#pragma once

#include "runtime/internal/DecodedPicture.h"

#include <stop_token>

class QIODevice;

namespace runtime {

// Decodes a JPEG on libjpeg-turbo. The decoder reduces while decoding (DCT scaling by 1/2, 1/4 or 1/8) as far
// as the picture stays at least twice its fitted size in `fitBox` on both sides (an empty box: no such
// reduction); the EXIF orientation is applied to the reduced rows; the result is bounded to maxSide. Data
// that ends early, a fatal decoder error, a claim past maxPixels and a need past the memory budget fail.
class JpegReader {
public:
    static DecodedPicture read(QIODevice& device, QSizeF fitBox, std::stop_token stop);
    // The EXIF orientation (1 to 8) an APP1 payload names, or 0.
    static int exifOrientation(const unsigned char* data, size_t size);
};

} // namespace runtime
