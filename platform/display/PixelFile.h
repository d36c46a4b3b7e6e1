#pragma once

#include <QImage>
#include <QString>

namespace display {

// Pictures kept as their pixels are held in memory, for the large pictures read at start-up: a 16-byte
// header ("ARGB32PM", then the width and the height as little-endian 32-bit numbers), then the rows,
// top first, each pixel a little-endian 32-bit premultiplied 0xAARRGGBB. Reading one is a single read into
// a QImage::Format_ARGB32_Premultiplied picture: nothing to decode or convert.
class PixelFile {
public:
    PixelFile() = delete;

    // Whether the path names such a file (by its suffix, "argb").
    static bool matches(const QString& path);
    // The picture; null, with a debug line, when the file is missing, of another form or cut short.
    static QImage read(const QString& path);
    // Writes the picture (premultiplied first, when it is not) atomically.
    static bool write(const QImage& image, const QString& path);
};

} // namespace display
