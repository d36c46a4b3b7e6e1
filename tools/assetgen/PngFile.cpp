/*
 * Writes a QImage to disk as a PNG through libpng, using a QFile as the output. The image is first
 * brought to the byte layout that PNG rows use, then libpng hands each finished block to a
 * callback that writes to the file. Errors inside libpng or in the callback come back through
 * setjmp, so the structs are freed in one place and the caller sees false.
 */
#include "PngFile.h"

#include <QFile>

#include <csetjmp>
#include <png.h>

namespace assetgen {

bool writeFastDecodingPng(const QImage& image, const QString& path) {
    // This format keeps bytes in the order R, G, B, A on any machine and does not premultiply
    // alpha, which is what PNG_COLOR_TYPE_RGBA expects, so rows can go out unchanged.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    // The null test comes first, so an empty image never creates or truncates the target file.
    if (rgba.isNull() || !file.open(QIODevice::WriteOnly)) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here. rgba and file are built before this point and
    // png and info do not change after it, so all four are still valid after a jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // The flush callback is empty rather than null, because with null libpng falls back to its own
    // flush, which treats the io pointer as a FILE*.
    png_set_write_fn(
        png, &file,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* out = static_cast<QFile*>(png_get_io_ptr(p));
            if (out->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != qint64(length))
                png_error(p, "write failed");
        },
        [](png_structp) {});
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba.width()), static_cast<png_uint_32>(rgba.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < rgba.height(); ++y) png_write_row(png, rgba.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file.error() == QFileDevice::NoError;
}

} // namespace assetgen
