#include "runtime/internal/JpegReader.h"

#include "runtime/EventDispatcher.h"
#include "runtime/internal/AreaReducer.h"
#include "runtime/internal/PictureCanvas.h"

#include <QIODevice>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace runtime {

namespace {

// Rows decoded at a time. A turned picture takes them as columns: more at once, fewer visits to each row.
constexpr int stripRows = 16;
constexpr int turnedStripRows = 64;
constexpr size_t inputChunk = 64 * 1024;
// Real progressive files have a dozen scans; thousands of tiny ones only burn time.
constexpr int maxScans = 100;
constexpr qint64 minimumLibraryMemory = qint64(8) << 20;
// Data that ends within the last row of blocks may only lack its end marker; earlier, it was cut.
constexpr int rowsAfterEnd = 32;

// Everything the decode touches lives here, on the heap: a fatal error jumps back past the callbacks.
struct Context {
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump;
    QIODevice* device = nullptr;
    std::stop_token stop;
    bool cancelled = false;
    bool ended = false;
    int orientation = 0;
    std::vector<JOCTET> input = std::vector<JOCTET>(inputChunk);
    std::vector<unsigned char> segment;
    std::optional<PictureCanvas> canvas;
    std::optional<AreaReducer> reducer;
    std::vector<QRgb> strip;
};

Context& contextOf(j_common_ptr info) {
    return *static_cast<Context*>(info->client_data);
}

[[noreturn]] void fail(j_common_ptr info) {
    Context& context = contextOf(info);
    {
        char text[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, text);
        qCDebug(lcRuntime) << "JPEG decoding failed:" << text;
    }
    std::longjmp(context.jump, 1);
}

// A scan that ends early ends the decode; the recoverable warnings that camera files raise are let through.
void message(j_common_ptr info, int level) {
    if (level >= 0) return;
    if (info->err->msg_code == JWRN_HIT_MARKER) fail(info);
    if (info->err->num_warnings++ == 0) {
        char text[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, text);
        qCDebug(lcRuntime) << "JPEG warning:" << text;
    }
}

void monitor(j_common_ptr info) {
    Context& context = contextOf(info);
    if (context.stop.stop_requested()) {
        context.cancelled = true;
        std::longjmp(context.jump, 1);
    }
    if (context.info.input_scan_number > maxScans) {
        qCDebug(lcRuntime) << "JPEG has too many scans";
        std::longjmp(context.jump, 1);
    }
}

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr info) {
    Context& context = contextOf(reinterpret_cast<j_common_ptr>(info));
    const qint64 n = context.device->read(reinterpret_cast<char*>(context.input.data()), inputChunk);
    if (n > 0) {
        info->src->next_input_byte = context.input.data();
        info->src->bytes_in_buffer = size_t(n);
        return TRUE;
    }
    // At the end, an end marker: within a scan the decoder then reports the scan cut short; after the last
    // one the picture is whole. Asked again, the data has run out.
    if (context.ended) ERREXIT(info, JERR_INPUT_EOF);
    context.ended = true;
    static const JOCTET endMarker[2] = {0xFF, JPEG_EOI};
    info->src->next_input_byte = endMarker;
    info->src->bytes_in_buffer = 2;
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count) {
    if (count <= 0) return;
    auto* source = info->src;
    while (size_t(count) > source->bytes_in_buffer) {
        count -= long(source->bytes_in_buffer);
        source->bytes_in_buffer = 0;
        fillInput(info);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= size_t(count);
}

unsigned readByte(j_decompress_ptr info) {
    if (info->src->bytes_in_buffer == 0) fillInput(info);
    --info->src->bytes_in_buffer;
    return *info->src->next_input_byte++;
}

// APP1: the first Exif segment that names an orientation gives it; the rest are skipped.
boolean readApp1(j_decompress_ptr info) {
    Context& context = contextOf(reinterpret_cast<j_common_ptr>(info));
    int length = int(readByte(info) << 8);
    length |= int(readByte(info));
    length = std::max(0, length - 2);
    if (context.orientation != 0) {
        skipInput(info, length);
        return TRUE;
    }
    context.segment.resize(size_t(length));
    for (int i = 0; i < length; ++i)
        context.segment[size_t(i)] = static_cast<unsigned char>(readByte(info));
    context.orientation = JpegReader::exifOrientation(context.segment.data(), context.segment.size());
    return TRUE;
}

QSize outputAt(jpeg_decompress_struct& info, int denominator) {
    info.scale_num = 1;
    info.scale_denom = unsigned(denominator);
    jpeg_calc_output_dimensions(&info);
    return QSize(int(info.output_width), int(info.output_height));
}

int longerSide(QSize size) {
    return std::max(size.width(), size.height());
}

// The whole pixels of the picture at 1/denominator: the decoder's last column and row may be part padding.
QSize pictureAt(QSize stored, int denominator) {
    return QSize(std::max(1, stored.width() / denominator), std::max(1, stored.height() / denominator));
}

// The largest of 1/2, 1/4, 1/8 that keeps the upright picture at least twice `target`; then further while
// it would still exceed maxSide, so that only a picture past 8 × maxSide needs a reduction of ours.
int chooseDenominator(QSize stored, int orientation, QSize target) {
    int denominator = 1;
    if (!target.isEmpty()) {
        for (int d : {8, 4, 2}) {
            const QSize upright = PictureCanvas::uprightSize(pictureAt(stored, d), orientation);
            if (upright.width() >= 2 * target.width() && upright.height() >= 2 * target.height()) {
                denominator = d;
                break;
            }
        }
    }
    while (denominator < 8 && longerSide(pictureAt(stored, denominator)) > DecodedPicture::maxSide)
        denominator *= 2;
    return denominator;
}

// Adobe CMYK as stored by most writers: inverted, so each channel scales by K.
void cmykToRgb(QRgb* row, int width) {
    auto* bytes = reinterpret_cast<const unsigned char*>(row);
    for (int x = 0; x < width; ++x) {
        const unsigned char* p = bytes + 4 * x;
        const int c = p[0], m = p[1], y = p[2], k = p[3];
        row[x] = qRgb(k * c / 255, k * m / 255, k * y / 255);
    }
}

} // namespace

int JpegReader::exifOrientation(const unsigned char* data, size_t size) {
    if (size < 14 || std::memcmp(data, "Exif\0\0", 6) != 0) return 0;
    const unsigned char* tiff = data + 6;
    const size_t n = size - 6;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 0;
    const auto u16 = [&](size_t at) -> unsigned {
        return little ? unsigned(tiff[at] | tiff[at + 1] << 8) : unsigned(tiff[at] << 8 | tiff[at + 1]);
    };
    const auto u32 = [&](size_t at) -> size_t {
        return little ? size_t(u16(at)) | size_t(u16(at + 2)) << 16
                      : size_t(u16(at)) << 16 | size_t(u16(at + 2));
    };
    if (u16(2) != 42) return 0;
    const size_t ifd = u32(4);
    if (ifd > n || n - ifd < 2) return 0;
    const unsigned entries = u16(ifd);
    for (unsigned i = 0; i < entries; ++i) {
        const size_t at = ifd + 2 + size_t(i) * 12;
        if (at + 12 > n) break;
        if (u16(at) != 0x0112) continue;
        if (u16(at + 2) != 3 || u32(at + 4) < 1) return 0;
        const unsigned value = u16(at + 8);
        return value >= 1 && value <= 8 ? int(value) : 0;
    }
    return 0;
}

DecodedPicture JpegReader::read(QIODevice& device, QSizeF fitBox, std::stop_token stop) {
    using Outcome = DecodedPicture::Outcome;
    const auto context = std::make_unique<Context>();
    jpeg_decompress_struct& info = context->info;
    if (setjmp(context->jump)) {
        jpeg_destroy_decompress(&info);
        return DecodedPicture::failed(context->cancelled ? Outcome::Cancelled : Outcome::Undecodable);
    }
    context->device = &device;
    context->stop = std::move(stop);
    info.err = jpeg_std_error(&context->error);
    context->error.error_exit = fail;
    context->error.emit_message = message;
    jpeg_create_decompress(&info);
    info.client_data = context.get();
    context->source.init_source = initSource;
    context->source.fill_input_buffer = fillInput;
    context->source.skip_input_data = skipInput;
    context->source.resync_to_restart = jpeg_resync_to_restart;
    context->source.term_source = termSource;
    info.src = &context->source;
    context->progress.progress_monitor = monitor;
    info.progress = &context->progress;
    jpeg_set_marker_processor(&info, JPEG_APP0 + 1, readApp1);

    jpeg_read_header(&info, TRUE);
    const QSize stored(int(info.image_width), int(info.image_height));
    if (qint64(stored.width()) * stored.height() > DecodedPicture::maxPixels) {
        qCDebug(lcRuntime) << "JPEG claims too many pixels:" << stored;
        jpeg_destroy_decompress(&info);
        return DecodedPicture::failed(Outcome::Undecodable);
    }
    const int orientation = context->orientation ? context->orientation : 1;
    const QSize upright = PictureCanvas::uprightSize(stored, orientation);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB);

    const int denominator = chooseDenominator(stored, orientation, DecodedPicture::fitted(upright, fitBox));
    const QSize output = outputAt(info, denominator);
    // Where the size does not divide, the decoder's last column or row is partly padding: the picture is
    // then reduced to whole pixels that cover it exactly, so that it keeps its shape when fitted.
    const QSizeF extent(double(stored.width()) / denominator, double(stored.height()) / denominator);
    const QSize kept = DecodedPicture::bounded(pictureAt(stored, denominator));
    const int strip = orientation >= 5 ? turnedStripRows : stripRows;
    const qint64 ours = qint64(kept.width()) * kept.height() * 4 + qint64(strip) * output.width() * 4 +
                        qint64(kept.width()) * 16 * 3 + qint64(output.width()) * 8;
    const qint64 library = DecodedPicture::memoryBudget - ours;
    if (library < minimumLibraryMemory) {
        qCDebug(lcRuntime) << "JPEG needs more memory than a decode may use:" << stored;
        jpeg_destroy_decompress(&info);
        return DecodedPicture::failed(Outcome::Undecodable);
    }
    // Past this, libjpeg refuses (it has no backing store): the coefficients of a progressive picture.
    info.mem->max_memory_to_use = long(library);

    context->canvas.emplace(kept, orientation);
    if (kept != output || extent != QSizeF(output))
        context->reducer.emplace(output, extent, kept, *context->canvas);
    RowSink& sink = context->reducer ? static_cast<RowSink&>(*context->reducer) : *context->canvas;
    context->strip.resize(size_t(strip) * size_t(output.width()));

    jpeg_start_decompress(&info);
    if (int(info.output_width) != output.width() || int(info.output_height) != output.height() ||
        info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        return DecodedPicture::failed(Outcome::Undecodable);
    }
    JSAMPROW rows[turnedStripRows];
    for (int i = 0; i < strip; ++i)
        rows[i] = reinterpret_cast<JSAMPROW>(context->strip.data() + size_t(i) * size_t(output.width()));
    while (info.output_scanline < info.output_height) {
        if (context->stop.stop_requested()) {
            jpeg_destroy_decompress(&info);
            return DecodedPicture::failed(Outcome::Cancelled);
        }
        // The arithmetic decoder goes on silently past a marker within the scan: past anything but a restart
        // marker where restarts are due.
        const int marker = info.unread_marker;
        const bool restart = marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7 && info.restart_interval > 0;
        const bool stopped = context->ended || (marker != 0 && !restart);
        if (stopped && info.output_height - info.output_scanline > JDIMENSION(rowsAfterEnd)) {
            qCDebug(lcRuntime) << "JPEG data ends early";
            jpeg_destroy_decompress(&info);
            return DecodedPicture::failed(Outcome::Undecodable);
        }
        int filled = 0;
        while (filled < strip && info.output_scanline < info.output_height)
            filled += int(jpeg_read_scanlines(&info, rows + filled, JDIMENSION(strip - filled)));
        if (cmyk)
            for (int i = 0; i < filled; ++i)
                cmykToRgb(context->strip.data() + size_t(i) * size_t(output.width()), output.width());
        sink.putRows(context->strip.data(), output.width(), filled);
    }
    // With several scans, data that ends before its end marker may have lost whole scans.
    const bool cut = context->ended && jpeg_has_multiple_scans(&info);
    jpeg_destroy_decompress(&info);
    if (cut) {
        qCDebug(lcRuntime) << "JPEG data ends early";
        return DecodedPicture::failed(Outcome::Undecodable);
    }
    QImage image = context->canvas->take();
    if (image.isNull()) return DecodedPicture::failed(Outcome::Undecodable);
    return DecodedPicture::decoded(std::move(image), upright);
}

} // namespace runtime
