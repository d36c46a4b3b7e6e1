#pragma once

#include "runtime/internal/DecodedPicture.h"

#include <stop_token>

class QIODevice;

namespace runtime {

// Decodes a PNG on libpng, row by row, into the picture bounded to maxSide: a larger picture is reduced as
// its rows arrive and never held whole. An interlaced picture must be held whole, so it may be at most
// maxSide × maxSide. Data that ends early, a fatal error and a claim past maxPixels fail.
class PngReader {
public:
    static DecodedPicture read(QIODevice& device, std::stop_token stop);
};

} // namespace runtime
