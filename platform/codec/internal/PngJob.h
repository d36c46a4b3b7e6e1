#pragma once

#include "codec/PngEncoder.h"
#include "codec/internal/EncodeJob.h"
#include "codec/internal/RgbaRows.h"

#include <png.h>

#include <vector>

namespace codec {

// A libpng write of one image, one row per step: 8-bit RGBA, not interlaced, IHDR, IDAT and IEND only.
class PngJob : public EncodeJob {
public:
    PngJob(const QImage& image, PngEncoder::Compression compression);
    ~PngJob() override;

    bool step() override;
    QByteArray takeResult() override;

private:
    enum class State { Pending, Writing, Done };

    // Each of these guards its libpng calls with setjmp and returns false on a libpng error.
    bool begin();
    bool writeRow(const uchar* row);
    bool end();

    void fail();
    void release();
    static void onWrite(png_structp png, png_bytep data, png_size_t length);
    static void onFlush(png_structp png);
    static void onError(png_structp png, png_const_charp message);
    static void onWarning(png_structp png, png_const_charp message);

    RgbaRows _rows;
    std::vector<uchar> _rowBuffer;
    QByteArray _error;
    PngEncoder::Compression _compression;
    State _state = State::Pending;
    int _y = 0;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    QByteArray _bytes;
};

} // namespace codec
