// Writes the fuzzer's seed pictures: tiny files of every format the photo loader reads, in the variants its
// decoders treat apart (progressive, greyscale, CMYK and EXIF-turned JPEG; palette, grey, 16-bit and
// interlaced PNG; GIF, WebP, TIFF, SVG). Usage: fuzz_seeds <folder>.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

// 12 × 8: a colour ramp with a transparent corner, so that every channel matters.
QImage picture() {
    // The largest values are 11 × 20 = 220 and 7 × 30 = 210, so no channel overflows. The corner x
    // + y < 3 covers six pixels. ARGB32 is not premultiplied, so they keep their colour under
    // alpha 0.
    QImage image(12, 8, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 20, y * 30, 255 - x * 20, x + y < 3 ? 0 : 255));
    return image;
}

// A failed write is only reported here. If it leaves the result empty, main counts that seed as a
// failure.
QByteArray withQt(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(80);
    if (!writer.write(image)) std::fprintf(stderr, "%s: %s\n", format, qPrintable(writer.errorString()));
    return bytes;
}

// main fills this by position, so the order of the fields matters: {3, false, true} means three
// components, not progressive, with restarts.
struct JpegOptions {
    int components = 3;
    bool progressive = false;
    bool restarts = false;
    bool arithmetic = false;
};

QByteArray jpeg(const JpegOptions& options) {
    const QImage image = picture();
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error handler has to be in place before the compressor is created. The standard one ends
    // the process on a fatal error, which is why no call below is checked.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates one itself; out and size are final only after
    // jpeg_finish_compress, and the caller frees the memory.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = options.components;
    info.in_color_space = options.components == 1   ? JCS_GRAYSCALE
                          : options.components == 4 ? JCS_CMYK
                                                    : JCS_RGB;
    // Reads the input colour space, so that is set above. It also resets the scan script, restart
    // and arithmetic settings, so the options have to follow it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    if (options.progressive) jpeg_simple_progression(&info);
    if (options.restarts) info.restart_in_rows = 1;
    info.arith_code = options.arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(image.width()) * size_t(options.components));
    // jpeg_write_scanlines advances next_scanline, which ends the loop. The one row buffer is
    // reused; for CMYK it holds 12 × 4 = 48 samples.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, int(info.next_scanline));
            JSAMPLE* s = &row[size_t(x) * size_t(options.components)];
            // Grey is computed from the colour. For four components the RGB values go in
            // unconverted as the first three inks, with a constant fourth.
            if (options.components == 1)
                s[0] = JSAMPLE(qGray(p));
            else if (options.components == 3)
                s[0] = JSAMPLE(qRed(p)), s[1] = JSAMPLE(qGreen(p)), s[2] = JSAMPLE(qBlue(p));
            else
                s[0] = JSAMPLE(qRed(p)), s[1] = JSAMPLE(qGreen(p)), s[2] = JSAMPLE(qBlue(p)), s[3] = 200;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the data, so the buffer can be freed next.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    free(out);
    return bytes;
}

// An EXIF APP1 segment naming `orientation`, put right after SOI.
QByteArray withOrientation(QByteArray jpegBytes, int orientation) {
    // The sizes are given explicitly because the data holds zero bytes, at which a plain string
    // constructor would stop.
    const QByteArray exif = QByteArray("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24) +
                            char(orientation) + QByteArray("\0\0\0\0\0\0", 6);
    // A JPEG segment length counts its own two bytes but not the marker: 24 + 1 + 6 = 31 bytes of
    // data give 33, written high byte first as 0x00 0x21.
    const int length = int(exif.size()) + 2;
    jpegBytes.insert(2, QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xff) + exif);
    return jpegBytes;
}

// libpng calls this repeatedly with pieces of the file; the io pointer is the byte array handed to
// png_set_write_fn.
void writeToBytes(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// Needed although empty: given a null flush function, libpng falls back to its stdio one, which
// would take the byte array for a FILE.
void flushNothing(png_structp) {}

// RGBA, 8 bits, Adam7 interlaced.
QByteArray interlacedPng() {
    const QImage image = picture();
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, writeToBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Adam7 passes over the picture several times, so the whole of it is kept in memory. The
    // buffer gets its full size at once because rows keeps pointers into it.
    std::vector<png_byte> pixels(size_t(image.width()) * size_t(image.height()) * 4);
    std::vector<png_bytep> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Four bytes per pixel, row by row: x = 3, y = 2 starts at (2 × 12 + 3) × 4 = 108.
            png_byte* s = &pixels[(size_t(y) * size_t(image.width()) + size_t(x)) * 4];
            s[0] = png_byte(qRed(p)), s[1] = png_byte(qGreen(p)), s[2] = png_byte(qBlue(p)),
            s[3] = png_byte(qAlpha(p));
        }
        rows.push_back(&pixels[size_t(y) * size_t(image.width()) * 4]);
    }
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// A GIF of the picture in four colours. Every code is a literal, with a clear code after each two, so the
// code width stays at three bits.
QByteArray gif() {
    const QImage image = picture();
    QByteArray bytes("GIF89a", 6);
    // GIF stores 16-bit numbers low byte first: 12 becomes 0x0C 0x00.
    const auto u16 = [&bytes](int v) { bytes += char(v & 0xff), bytes += char(v >> 8); };
    u16(image.width());
    u16(image.height());
    bytes += QByteArray("\x91\0\0", 3);
    bytes += QByteArray("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12);
    bytes += QByteArray("!\xF9\x04\x01\0\0\x03\0", 8);
    bytes += ',';
    u16(0), u16(0), u16(image.width()), u16(image.height());
    bytes += char(0);
    // The minimum code size. Two bits make 4 the clear code and 5 the end code, and codes start
    // three bits wide.
    bytes += char(2);
    QByteArray data;
    unsigned bits = 0, count = 0;
    // Packs codes from the lowest bit up. The first three, 4, 3 and 3, give 4 + 24 + 192 = 220, so
    // 0xDC goes out once the next code arrives, and one bit stays behind.
    const auto put = [&](unsigned code) {
        bits |= code << count;
        count += 3;
        while (count >= 8)
            data += char(bits & 0xff), bits >>= 8, count -= 8;
    };
    int literals = 0;
    put(4);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // After a clear the second literal adds table entry 6. A third would add 7, and a
            // decoder would then read four-bit codes.
            if (literals == 2) put(4), literals = 0;
            const QRgb p = image.pixel(x, y);
            // Alpha is tested first, as the clear corner has colours too. Examples: (0,0) gives 3,
            // (7,0) with red 140 gives 0, (0,5) with green 150 gives 1, (3,0) gives 2.
            put(qAlpha(p) == 0 ? 3 : qRed(p) > 128 ? 0 : qGreen(p) > 128 ? 1 : 2);
            ++literals;
        }
    put(5);
    // Writes the last bits, padded with zeros. 96 pixels, 48 clears and the end code make 145 × 3
    // = 435 bits, hence 55 bytes.
    if (count > 0) data += char(bits & 0xff);
    // A block's length is a single byte, so data is cut at 255; the 55 bytes here fit one block.
    // An empty block ends the list.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes += char(block.size());
        bytes += block;
    }
    bytes += char(0);
    bytes += ';';
    return bytes;
}

QByteArray svg() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='8' viewBox='0 0 12 8'>"
           "<rect width='12' height='8' fill='#36c'/><circle cx='6' cy='4' r='3' fill='#fc3' opacity='0.8'/>"
           "</svg>\n";
}

} // namespace

int main(int argc, char** argv) {
    // Has to precede the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The result is not checked: if the folder cannot be made, opening the files below fails and
    // is counted.
    QDir().mkpath(folder.path());
    const QImage image = picture();
    QImage palette = image.convertToFormat(QImage::Format_Indexed8);
    const std::vector<std::pair<const char*, QByteArray>> seeds = {
        {"baseline.jpg", jpeg({})},
        {"progressive.jpg", jpeg({3, true})},
        {"grey.jpg", jpeg({1})},
        {"cmyk.jpg", jpeg({4})},
        {"restarts.jpg", jpeg({3, false, true})},
        {"arithmetic.jpg", jpeg({3, false, false, true})},
        {"turned6.jpg", withOrientation(jpeg({}), 6)},
        {"mirrored7.jpg", withOrientation(jpeg({3, true}), 7)},
        {"rgba.png", withQt(image, "png")},
        {"palette.png", withQt(palette, "png")},
        {"grey.png", withQt(image.convertToFormat(QImage::Format_Grayscale8), "png")},
        {"deep.png", withQt(image.convertToFormat(QImage::Format_RGBA64), "png")},
        {"interlaced.png", interlacedPng()},
        {"frame.gif", gif()},
        {"picture.webp", withQt(image, "webp")},
        {"picture.tiff", withQt(image, "tiff")},
        {"picture.svg", svg()},
        {"picture.bmp", withQt(image.convertToFormat(QImage::Format_RGB32), "bmp")},
    };
    int failures = 0;
    for (const auto& [name, bytes] : seeds) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        // Only a warning: a seed that this Qt cannot decode is still written and does not change
        // the exit code. QBuffer needs a mutable array, hence the copy.
        if (QImageReader(&buffer).read().isNull()) std::fprintf(stderr, "%s does not decode\n", name);
        // The empty test comes first, so a failed encoding leaves no empty file. The loop then
        // goes on with the other seeds.
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
