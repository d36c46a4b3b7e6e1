#pragma once

#include <QImage>

namespace codec {

// Hands out an image's rows one at a time as non-premultiplied RGBA8888, converted as Qt converts to
// QImage::Format_RGBA8888 (premultiplied colours are divided back, so half-transparent pixels keep
// their brightness).
class RgbaRows {
public:
    explicit RgbaRows(const QImage& image);

    const QImage& image() const { return _image; }
    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    // Row `y`, width() * 4 bytes: the image's own line when it is RGBA8888 already, else `buffer`
    // (width() * 4 bytes) filled with the converted row.
    const uchar* row(int y, uchar* buffer) const;
    // Rows `y` to `y + count - 1` converted in one go, as an RGBA8888 image of their own.
    QImage band(int y, int count) const;

private:
    QImage _image;
};

} // namespace codec
