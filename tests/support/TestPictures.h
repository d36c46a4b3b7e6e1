#pragma once

#include <QByteArray>
#include <QImage>

namespace support {

// Photo-like: gradients, shapes and sensor-like noise, so that a JPEG of it has detail at every scale.
QImage photoLike(QSize size, quint32 seed = 7);

// Encoded with libjpeg-turbo (4:2:0, or greyscale for a Grayscale8 image).
QByteArray encodeJpeg(const QImage& image, bool progressive = false, int quality = 90);
// A JPEG too large to hold as a picture: smooth colour bands made row by row while encoding.
QByteArray bandedJpeg(QSize size, int quality = 75);
// A greyscale or palette PNG too large to hold, made row by row: large flat tiles, so it stays small.
QByteArray tiledPng(QSize size, bool palette);
// The size in a PNG's header changed to `size`, its checksum made good.
QByteArray withClaimedPngSize(QByteArray png, QSize size);
// An EXIF APP1 segment naming `orientation`, put right after SOI.
QByteArray withExifOrientation(QByteArray jpeg, int orientation);
// The size in a JPEG's frame header (SOF0 to SOF2) changed to `size`, nothing else.
QByteArray withClaimedSize(QByteArray jpeg, QSize size);

// Decoded by Qt's own reader, EXIF orientation applied: the reference a reduced decode is held to.
QImage decodedByQt(const QByteArray& bytes);

struct Difference {
    double mean = 0;
    int max = 0;
};
// Over the four channels of every pixel; the sizes must match.
Difference difference(const QImage& a, const QImage& b);

} // namespace support
