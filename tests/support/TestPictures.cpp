/*
 * Makes test pictures, encodes them, patches encoded bytes so that their headers claim something
 * else, and measures how far two pictures differ. bandedJpeg() and tiledPng() feed the encoder one
 * row at a time, so a large file never needs its whole picture in memory. The functions that patch
 * headers leave the compressed pixel data as it was.
 */
#include "support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace support {

namespace {

// One JPEG compression into memory: construct it, call row() once for each picture row from the
// top, then finish() once. libjpeg keeps pointers to `error`, `out` and `size`, so the object must
// stay where it is meanwhile.
struct JpegWriter {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    unsigned char* out = nullptr;
    unsigned long size = 0;

    JpegWriter(QSize picture, int components, int quality, bool progressive) {
        // Must come before jpeg_create_compress(), which already reports its errors through it.
        info.err = jpeg_std_error(&error);
        jpeg_create_compress(&info);
        // With `out` null libjpeg allocates and grows the buffer itself with malloc, which is why
        // finish() releases it with free().
        jpeg_mem_dest(&info, &out, &size);
        info.image_width = JDIMENSION(picture.width());
        info.image_height = JDIMENSION(picture.height());
        info.input_components = components;
        // A 32-bit QRgb lies in memory as blue, green, red, filler on a little-endian machine.
        info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_EXT_BGRX;
        // Derives the defaults from the input colour space, so that is set before, while quality
        // and progression come after or they would be overwritten.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        if (progressive) jpeg_simple_progression(&info);
        jpeg_start_compress(&info, TRUE);
    }
    void row(const void* pixels) {
        JSAMPROW rows[1] = {static_cast<JSAMPROW>(const_cast<void*>(pixels))};
        jpeg_write_scanlines(&info, rows, 1);
    }
    QByteArray finish() {
        jpeg_finish_compress(&info);
        // Copies the bytes out before the buffer is freed; `size` is final only after
        // jpeg_finish_compress().
        QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
        jpeg_destroy_compress(&info);
        std::free(out);
        return bytes;
    }
};

void appendPng(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// Without a flush function libpng would use its own, which takes the output pointer for a FILE.
void flushNothing(png_structp) {}

} // namespace

// Draws translucent ellipses over a gradient, softens the result and then adds grain. All random
// numbers come from one generator started with `seed`, so an added or reordered draw changes the
// picture for every seed.
QImage photoLike(QSize size, quint32 seed) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width() * 0.3, size.height());
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(0.6, QColor(235, 190, 140));
    sky.setColorAt(1, QColor(60, 90, 50));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRandomGenerator random(seed);
    // Radii are meant for a longer side of 1000 pixels. At 4000 the scale is 4, and a horizontal
    // radius of 10 to 159 becomes 40 to 636.
    const double scale = std::max(size.width(), size.height()) / 1000.0;
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromHsv(int(random.bounded(360u)), 120, 200, 160));
        painter.drawEllipse(QPointF(random.bounded(size.width()), random.bounded(size.height())),
                            (10 + random.bounded(150)) * scale, (10 + random.bounded(100)) * scale);
    }
    painter.end();
    // A lens and the sensor's colour filter soften every edge over about a pixel: [1 2 1] / 4 both ways.
    const auto soften = [](QRgb a, QRgb b, QRgb c) {
        // The 2 rounds to nearest: 10, 11, 11 gives 45 / 4 = 11, where 43 / 4 would give 10.
        const auto mix = [](int x, int y, int z) { return (x + 2 * y + z + 2) / 4; };
        return qRgb(mix(qRed(a), qRed(b), qRed(c)), mix(qGreen(a), qGreen(b), qGreen(c)),
                    mix(qBlue(a), qBlue(b), qBlue(c)));
    };
    // The picture is softened in place, so these keep the horizontal results of the previous and
    // current row, taken before either was overwritten. The row below is still unchanged when it
    // is read.
    std::vector<QRgb> above(size_t(size.width())), here(size_t(size.width()));
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            here[size_t(x)] =
                soften(line[std::max(0, x - 1)], line[x], line[std::min(size.width() - 1, x + 1)]);
        const QRgb* below =
            reinterpret_cast<const QRgb*>(image.constScanLine(std::min(size.height() - 1, y + 1)));
        std::vector<QRgb> next(size_t(size.width()));
        for (int x = 0; x < size.width(); ++x)
            next[size_t(x)] =
                soften(below[std::max(0, x - 1)], below[x], below[std::min(size.width() - 1, x + 1)]);
        // The top row serves as its own neighbour above, as the bottom row and the outer columns
        // do through min() and max().
        if (y == 0) above = here;
        for (int x = 0; x < size.width(); ++x)
            line[x] = soften(above[size_t(x)], here[size_t(x)], next[size_t(x)]);
        above.swap(here);
    }
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // From -6 to 6, the same for all three channels, so the grain changes brightness more
            // than hue. Added last, or the softening would smooth it away.
            const int n = int(random.bounded(13u)) - 6;
            const auto c = [n](int v) { return std::clamp(v + n, 0, 255); };
            line[x] = qRgb(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])));
        }
    }
    return image;
}

QByteArray encodeJpeg(const QImage& image, bool progressive, int quality) {
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage source = grey ? image : image.convertToFormat(QImage::Format_RGB32);
    JpegWriter writer(source.size(), grey ? 1 : 4, quality, progressive);
    for (int y = 0; y < source.height(); ++y)
        writer.row(source.constScanLine(y));
    return writer.finish();
}

QByteArray bandedJpeg(QSize size, int quality) {
    JpegWriter writer(size, 4, quality, false);
    std::vector<QRgb> row(size_t(size.width()));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            row[size_t(x)] = qRgb((x * 255) / size.width(), (y * 255) / size.height(), ((x + y) / 97) % 256);
        writer.row(row.data());
    }
    return writer.finish();
}

QByteArray tiledPng(QSize size, bool palette) {
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendPng, flushNothing);
    // Flat tiles at the highest level keep the file tiny next to the picture it decodes to.
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 8,
                 palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[4] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {230, 230, 230}};
    if (palette) png_set_PLTE(png, info, colours, 4);
    png_write_info(png, info);
    std::vector<png_byte> row(size_t(size.width()));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Tiles are 1000 pixels square. The point (2500, 1200) gives (2 + 1) % 4 = 3, the last
            // palette entry or grey 180.
            const int tile = (x / 1000 + y / 1000) % 4;
            row[size_t(x)] = png_byte(palette ? tile : 60 * tile);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

QByteArray withClaimedPngSize(QByteArray png, QSize size) {
    // IHDR is the first chunk: its data starts at 16, its CRC (over type and data) at 29.
    const auto put = [&png](qsizetype at, quint32 v) {
        // Most significant byte first: 1000 is stored as 00 00 03 E8.
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(v >> (24 - 8 * i));
    };
    put(16, quint32(size.width()));
    put(20, quint32(size.height()));
    // Covers the 4 type bytes from 12 and the 13 data bytes. With the old sum, a decoder that
    // checks it would reject the header before using the size.
    put(29, quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17)));
    return png;
}

QByteArray withExifOrientation(QByteArray jpeg, int orientation) {
    // The lengths are given because the strings contain zero bytes, where a plain literal would be
    // cut off.
    const QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray("MM\0\x2A\0\0\0\x08", 8) +
                            QByteArray("\0\x01", 2) + QByteArray("\x01\x12\0\x03\0\0\0\x01", 8) + char(0) +
                            char(orientation) + QByteArray("\0\0", 2) + QByteArray("\0\0\0\0", 4);
    // The length field counts its own two bytes but not the marker: 32 bytes of `exif` give 34.
    const int length = int(exif.size()) + 2;
    // Position 2 is right after the start-of-image marker, ahead of the other segments.
    jpeg.insert(2, QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xff) + exif);
    return jpeg;
}

QByteArray withClaimedSize(QByteArray jpeg, QSize size) {
    // Walks from segment to segment until it meets a frame header; if none turns up, the bytes
    // come back unchanged.
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        if (uchar(jpeg[at]) != 0xFF) return jpeg;
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker >= 0xC0 && marker <= 0xC2) {
            // Height comes before width, two bytes each, so neither side may exceed 65535.
            jpeg[at + 5] = char(size.height() >> 8);
            jpeg[at + 6] = char(size.height() & 0xff);
            jpeg[at + 7] = char(size.width() >> 8);
            jpeg[at + 8] = char(size.width() & 0xff);
            return jpeg;
        }
        // The stored length leaves out the two marker bytes: a length of 16 moves on by 18.
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    return jpeg;
}

QImage decodedByQt(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer);
    // Applies the orientation tag, so the result of withExifOrientation() comes out turned.
    reader.setAutoTransform(true);
    return reader.read();
}

Difference difference(const QImage& a, const QImage& b) {
    // One common format makes the bytes comparable one by one. Alpha counts as a channel: opaque
    // pictures that differ by 4 in each colour have a mean of 12 / 4 = 3.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Difference result;
    // Different sizes or null pictures, such as a failed decode, count as the greatest difference.
    if (x.size() != y.size() || x.isNull()) return {255, 255};
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i) {
            const int d = std::abs(int(p[i]) - int(q[i]));
            sum += d;
            result.max = std::max(result.max, d);
        }
    }
    result.mean = double(sum) / (qint64(x.width()) * x.height() * 4);
    return result;
}

} // namespace support
