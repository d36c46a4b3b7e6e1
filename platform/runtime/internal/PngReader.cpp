/*
 * Decodes a PNG by having libpng convert each colour type to 32-bit pixels and passing the rows on
 * in order. The rows go straight to the canvas, or through a reducer that feeds it when the
 * picture exceeds the bounds. Both libpng's own errors and those raised in readData end in fail,
 * which jumps back into read. Objects that need cleaning up therefore belong in Context, not in
 * local variables of the code that is jumped over.
 */
#include "runtime/internal/PngReader.h"

#include "runtime/EventDispatcher.h"
#include "runtime/internal/AreaReducer.h"
#include "runtime/internal/PictureCanvas.h"

#include <QIODevice>

#include <csetjmp>
#include <memory>
#include <optional>
#include <vector>

#include <png.h>

namespace runtime {

namespace {

constexpr png_uint_32 maxWidth = 1'000'000;
constexpr qint64 maxInterlacedPixels = qint64(DecodedPicture::maxSide) * DecodedPicture::maxSide;
// A stop request is noticed after at most this many rows of a pass.
constexpr int rowsBetweenChecks = 16;

// Everything the decode touches lives here, on the heap: a fatal error jumps back past the callbacks.
struct Context {
    std::jmp_buf jump;
    QIODevice* device = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::optional<PictureCanvas> canvas;
    // Declared after the canvas it is given, so that it is destroyed first.
    std::optional<AreaReducer> reducer;
    std::vector<QRgb> pixels;

    // Runs on each way out of read, also after a jump, and copes with a png or info that was never
    // created.
    ~Context() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// libpng requires that an error handler does not return.
[[noreturn]] void fail(png_structp png, png_const_charp text) {
    auto* context = static_cast<Context*>(png_get_error_ptr(png));
    qCDebug(lcRuntime) << "PNG decoding failed:" << text;
    std::longjmp(context->jump, 1);
}

// Without a handler libpng would print its warnings to stderr; they do not end the decode.
void warn(png_structp, png_const_charp) {}

void readData(png_structp png, png_bytep data, size_t length) {
    auto* context = static_cast<Context*>(png_get_io_ptr(png));
    // A device may return less than asked for, while libpng counts on the full length. Zero or a
    // negative result ends the decode, as png_error does not return.
    while (length > 0) {
        const qint64 n = context->device->read(reinterpret_cast<char*>(data), qint64(length));
        if (n <= 0) png_error(png, "the data ends early");
        data += n;
        length -= size_t(n);
    }
}

void premultiply(QRgb* row, int width) {
    // libpng delivers straight alpha. Opaque pixels are the same in both forms and are left alone.
    for (int x = 0; x < width; ++x)
        if (qAlpha(row[x]) != 255) row[x] = qPremultiply(row[x]);
}

} // namespace

DecodedPicture PngReader::read(QIODevice& device, std::stop_token stop) {
    using Outcome = DecodedPicture::Outcome;
    const auto context = std::make_unique<Context>();
    context->device = &device;
    context->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, context.get(), fail, warn);
    if (context->png) context->info = png_create_info_struct(context->png);
    if (!context->info) return DecodedPicture::failed(Outcome::Undecodable);
    png_structp png = context->png;
    png_infop info = context->info;
    // A fatal error comes back here with a nonzero result. Calls that may raise one must stay
    // below this line, because the jump target is not set before it. The context pointer is const
    // and set earlier, so it is still valid after the jump.
    if (setjmp(context->jump)) return DecodedPicture::failed(Outcome::Undecodable);

    png_set_read_fn(png, context.get(), readData);
    png_set_user_limits(png, maxWidth, maxWidth);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    const QSize size{int(width), int(height)};
    if (qint64(width) * height > DecodedPicture::maxPixels) {
        qCDebug(lcRuntime) << "PNG claims too many pixels:" << size;
        return DecodedPicture::failed(Outcome::Undecodable);
    }
    // Palette and low-depth grey grow to 8 bits a channel and a tRNS chunk becomes alpha; the next
    // calls bring 16-bit channels down to 8 and grey to RGB.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    // Only pictures without alpha of their own get the opaque fourth byte.
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // QRgb is a number with alpha on top: in memory B, G, R, A on a little-endian machine and A,
    // R, G, B on a big-endian one.
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        png_set_bgr(png);
    else
        png_set_swap_alpha(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The buffers below hold four bytes a pixel; a longer row would be written past their end.
    if (png_get_rowbytes(png, info) != size_t(width) * 4) return DecodedPicture::failed(Outcome::Undecodable);
    if (passes > 1 && qint64(width) * height > maxInterlacedPixels) {
        qCDebug(lcRuntime) << "interlaced PNG too large to hold:" << size;
        return DecodedPicture::failed(Outcome::Undecodable);
    }

    const QSize kept = DecodedPicture::bounded(size);
    context->canvas.emplace(kept, 1);
    if (kept != size) context->reducer.emplace(size, QSizeF(size), kept, *context->canvas);
    RowSink& sink = context->reducer ? static_cast<RowSink&>(*context->reducer) : *context->canvas;
    const int w = size.width(), h = size.height();

    if (passes == 1) {
        context->pixels.resize(size_t(w));
        QRgb* row = context->pixels.data();
        for (int y = 0; y < h; ++y) {
            if (y % rowsBetweenChecks == 0 && stop.stop_requested())
                return DecodedPicture::failed(Outcome::Cancelled);
            png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
            premultiply(row, w);
            sink.putRows(row, w, 1);
        }
    } else {
        context->pixels.resize(size_t(w) * size_t(h));
        // Each pass adds its own pixels to rows that earlier passes have begun. Premultiplying
        // waits until the last pass is done, or early pixels would be multiplied more than once.
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < h; ++y) {
                if (y % rowsBetweenChecks == 0 && stop.stop_requested())
                    return DecodedPicture::failed(Outcome::Cancelled);
                png_read_row(png, reinterpret_cast<png_bytep>(context->pixels.data() + size_t(y) * w),
                             nullptr);
            }
        }
        for (int y = 0; y < h; ++y) {
            QRgb* row = context->pixels.data() + size_t(y) * w;
            premultiply(row, w);
            sink.putRows(row, w, 1);
        }
    }
    // Null here means that the canvas could not allocate its pixels or did not get all its rows.
    QImage image = context->canvas->take();
    if (image.isNull()) return DecodedPicture::failed(Outcome::Undecodable);
    return DecodedPicture::decoded(std::move(image), size);
}

} // namespace runtime
