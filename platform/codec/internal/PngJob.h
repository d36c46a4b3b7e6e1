#pragma once

#include "codec/PngEncoder.h"
#include "codec/internal/EncodeJob.h"

#include <png.h>

#include <vector>

namespace codec {

// A libpng write of one image, one row per step: 8-bit RGBA, not interlaced, IHDR, IDAT and IEND only.
class PngJob : public EncodeJob {
public:
    PngJob(const QImage& image, PngEncoder::Compression compression);
    ~PngJob() override;

private:
    // Each of these guards its libpng calls with setjmp.
    bool begin() override;
    int writeRows() override; // one row
    bool finish() override;
    void release() override;

    static void onWrite(png_structp png, png_bytep data, png_size_t length);
    static void onFlush(png_structp png);
    static void onError(png_structp png, png_const_charp message);
    static void onWarning(png_structp png, png_const_charp message);

    std::vector<uchar> _rowBuffer;
    PngEncoder::Compression _compression;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
};

} // namespace codec
