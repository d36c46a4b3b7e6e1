// PNG and JPEG encoding of a full-screen card: sliced across frames against encoding in one go.
#include "codec/JpegEncoder.h"
#include "codec/PngEncoder.h"
#include "support/ManualClock.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

// Also the layout grid of drawCard, whose shape coordinates assume 1080 x 1920, and the basis of
// the raw byte count in reportTotals. Changing it moves the painter's scale and the throughput
// figure together.
constexpr int CardWidth = 1080;
constexpr int CardHeight = 1920;

constexpr int ShareSide = 500; // the bound of a shared picture

// Photo-like: smooth gradients with sensor-like noise, a few shapes, a transparent top and rounded corners,
// drawn on the full-screen layout scaled to the size.
QImage drawCard(int width, int height) {
    // In the premultiplied format a colour channel may not exceed its pixel's alpha; the noise
    // loop below has to keep that rule because it writes the pixels directly.
    QImage photo(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the area above the body would be
    // garbage, not transparent.
    photo.fill(Qt::transparent);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    // Width and height scale separately, so a square picture squeezes the portrait layout: at 500
    // x 500 the factors are about 0.46 across and 0.26 down.
    painter.scale(double(width) / CardWidth, double(height) / CardHeight);
    QPainterPath body;
    // The body begins at 240 of 1920, which leaves the top eighth of the card fully transparent.
    body.addRoundedRect(QRectF(0, 240, CardWidth, CardHeight - 240), 60, 60);
    QLinearGradient sky(0, 240, 0, CardHeight);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(0.55, QColor(235, 190, 140));
    sky.setColorAt(1, QColor(60, 90, 50));
    painter.fillPath(body, sky);
    QRadialGradient sun(QPointF(760, 700), 260);
    sun.setColorAt(0, QColor(255, 250, 220, 240));
    // The outer stop has zero alpha and the gradient pads beyond its radius, so filling the whole
    // card below changes only pixels within 260 of the centre.
    sun.setColorAt(1, QColor(255, 220, 160, 0));
    painter.fillRect(QRectF(0, 0, CardWidth, CardHeight), sun);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 60, 35));
    painter.drawEllipse(QPointF(300, 1500), 420, 220);
    painter.setBrush(QColor(200, 60, 70, 200));
    painter.drawRoundedRect(QRectF(120, 900, 300, 300), 40, 40);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawEllipse(QPointF(540, 1200), 160, 160);
    // Painting has to be finished before the loop below writes to the same pixels through
    // scanLine().
    painter.end();

    // The fixed seed gives the same noise in each run, which keeps times and output sizes
    // comparable between runs.
    QRandomGenerator random(3);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = qAlpha(line[x]);
            // Fully transparent pixels stay zero, so the clear areas keep compressing as flat
            // runs.
            if (alpha == 0) continue;
            const int n = int(random.bounded(13u)) - 6;
            // The noise, -6 to 6, shrinks with alpha and the result is clamped to 0..alpha to stay
            // premultiplied. With alpha 128 and n = 6 the shift is 6 * 128 / 255 = 3, so a channel
            // of 127 would become 130 and is held at 128.
            const auto channel = [&](int v) { return std::clamp(v + n * alpha / 255, 0, alpha); };
            line[x] = qRgba(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])), alpha);
        }
    }
    return photo;
}

const QImage& card() {
    // Drawn on the first call and kept for the whole process, so the benchmarks encode identical
    // pixels.
    static const QImage image = drawCard(CardWidth, CardHeight);
    return image;
}

// The largest picture a share posts: 500 x 500.
const QImage& shareCard() {
    static const QImage image = drawCard(ShareSide, ShareSide);
    return image;
}

// Reads real time from a clock that never jumps back. The encoders run on a ManualClock, whose
// time says nothing about the work done.
double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The throughput counts the raw 32-bit pixels of the full-screen card, so this fits only
// benchmarks that encode card(). That is 8,294,400 bytes; at a mean of 20 ms it reports 8.2944 /
// 0.02 = 414.72 MB/s. Call it after the loop, when the iteration count is final. The output size
// is the last encoding's, not a mean.
void reportTotals(benchmark::State& state, double totalMs, qsizetype outBytes) {
    const double iterations = double(state.iterations());
    const double rawBytes = double(CardWidth) * CardHeight * 4;
    state.counters["ms"] = totalMs / iterations;
    state.counters["MB/s"] = rawBytes / 1e6 / (totalMs / iterations / 1000);
    state.counters["out_bytes"] = double(outBytes);
}

// Work across the frames of sliced encodings (the gaps between frames are not counted).
struct SliceStats {
    // The counts are doubles so that the divisions in report() give fractions. They add up over
    // all iterations of one benchmark run, so one SliceStats must outlive the loop.
    double totalMs = 0, longestMs = 0, slices = 0, under16 = 0;
    qsizetype outBytes = 0;

    // Advances `clock` a frame at a time until `result` is set; returns the iteration's work.
    double run(support::ManualClock& clock, const std::optional<QByteArray>& result, double frameMs) {
        double iterationMs = 0;
        // Ends only once the encoder's callback, run from within advance(), has filled the result.
        // Work done before this loop, such as in the encodeAsync call itself, is not measured.
        while (!result) {
            const auto begin = std::chrono::steady_clock::now();
            // The manual clock jumps a whole frame without waiting, so the time around this call
            // is the slice's work alone.
            clock.advance(frameMs);
            const double slice = msSince(begin);
            iterationMs += slice;
            longestMs = std::max(longestMs, slice);
            slices += 1;
            under16 += slice < 16 ? 1 : 0;
        }
        totalMs += iterationMs;
        outBytes = result->size();
        return iterationMs;
    }

    void report(benchmark::State& state) const {
        reportTotals(state, totalMs, outBytes);
        // The longest slice is the worst of all iterations, while the slice count beside it is a
        // mean for one encoding. The last counter is a share from 0 to 1: 9 of 10 slices under 16
        // ms give 0.9.
        state.counters["longest_slice_ms"] = longestMs;
        state.counters["slices"] = slices / double(state.iterations());
        state.counters["under_16ms"] = under16 / slices;
    }
};

void BM_PngFastSliced(benchmark::State& state) {
    const double fps = double(state.range(0));
    SliceStats stats;
    for (auto _ : state) {
        // A fresh clock and encoder in each iteration make the encodings start from the same
        // state.
        support::ManualClock clock;
        codec::PngEncoder encoder(clock);
        encoder.setCompression(codec::PngEncoder::Compression::Fast);
        std::optional<QByteArray> result;
        auto encoding =
            encoder.encodeAsync(card(), fps, [&result](QByteArray png) { result = std::move(png); });
        // One frame lasts 1000 / fps, about 83.3 ms at 12 fps and 16.7 ms at 60. run() returns
        // milliseconds and SetIterationTime takes seconds, hence the second division.
        state.SetIterationTime(stats.run(clock, result, 1000 / fps) / 1000);
    }
    stats.report(state);
}

// One-go and sliced (12 fps) in turn within each iteration, so that a busy machine slows both alike.
void BM_PngFastSlicedOverOneGo(benchmark::State& state) {
    SliceStats stats;
    double oneGoMs = 0;
    for (auto _ : state) {
        support::ManualClock clock;
        codec::PngEncoder encoder(clock);
        encoder.setCompression(codec::PngEncoder::Compression::Fast);
        const auto begin = std::chrono::steady_clock::now();
        // Keeps the compiler from dropping an encoding whose bytes are otherwise unused.
        benchmark::DoNotOptimize(encoder.encode(card()));
        const double ms = msSince(begin);
        oneGoMs += ms;
        std::optional<QByteArray> result;
        auto encoding =
            encoder.encodeAsync(card(), 12, [&result](QByteArray png) { result = std::move(png); });
        // The reported time is the sum of both encodings; the counters below separate them.
        state.SetIterationTime((ms + stats.run(clock, result, 1000.0 / 12)) / 1000);
    }
    state.counters["one_go_ms"] = oneGoMs / double(state.iterations());
    state.counters["sliced_ms"] = stats.totalMs / double(state.iterations());
    // A ratio of sums, not a mean of ratios: 480 ms sliced over 400 ms in one go gives 1.2.
    state.counters["ratio"] = stats.totalMs / oneGoMs;
    state.counters["longest_slice_ms"] = stats.longestMs;
}

// Times one encoding an iteration (as manual time) and reports the totals.
template <class Encode> void timeEncodings(benchmark::State& state, Encode encode) {
    double totalMs = 0;
    qsizetype outBytes = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const QByteArray out = encode();
        // Taken before `out` goes out of scope, so freeing the encoded bytes is not part of the
        // time.
        const double ms = msSince(begin);
        state.SetIterationTime(ms / 1000);
        totalMs += ms;
        outBytes = out.size();
    }
    reportTotals(state, totalMs, outBytes);
}

// The encoder is set up once and reused, which leaves only encode() in the measured time. The
// setting is a template parameter so that each one can be registered as its own benchmark.
template <codec::PngEncoder::Compression compression> void BM_PngOneGo(benchmark::State& state) {
    support::ManualClock clock;
    codec::PngEncoder encoder(clock);
    encoder.setCompression(compression);
    timeEncodings(state, [&] { return encoder.encode(card()); });
}

// Plain libpng, level 1 and Up, on pixels already in RGBA8888: the floor for the fast setting.
QByteArray libpngLevel1Up(const QImage& rgba) {
    QByteArray out;
    // The null handlers leave libpng's default error and warning handling in place.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Each chunk of output is appended to `out`, which travels as the I/O pointer. The empty flush
    // function is needed: with a null one libpng would use its default, which treats that pointer
    // as a FILE*.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(data), qsizetype(length));
        },
        [](png_structp) {});
    png_set_compression_level(png, 1);
    // Allowing a single filter spares libpng from trying several on each row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The level, filter and header settings have to come before this call, and the rows between it
    // and png_write_end.
    png_write_info(png, info);
    for (int y = 0; y < rgba.height(); ++y)
        png_write_row(png, rgba.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Plain libjpeg-turbo with the encoder's settings (baseline, quality 100, 4:4:4, accurate DCT, the example
// Huffman tables), in one go on pixels already in RGBA8888: the floor for the sliced encoder.
QByteArray libjpegQ100(const QImage& rgba) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before jpeg_create_compress, which may already report
    // through it.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the output with malloc and enlarges it
    // as needed; the caller has to free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(rgba.width());
    cinfo.image_height = JDIMENSION(rgba.height());
    cinfo.input_components = 4;
    // The fourth byte is skipped as padding, so rows of RGBA pixels can be passed without
    // repacking and alpha is ignored.
    cinfo.in_color_space = JCS_EXT_RGBX;
    // Needs the input colour space set above, and resets the other parameters, so quality, DCT and
    // sampling must follow it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.optimize_coding = FALSE;
    // The defaults halve the chroma resolution both ways; factors of 1 for all components give
    // 4:4:4.
    for (int i = 0; i < cinfo.num_components; ++i)
        cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library only reads the row, but its API takes a non-const pointer. It advances
        // next_scanline itself, which is what ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(rgba.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not free the memory buffer, so the bytes are copied first and
    // the buffer released afterwards.
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

void BM_LibpngLevel1UpRaw(benchmark::State& state) {
    // Converted once outside the timing, so the result is libpng's work alone.
    const QImage rgba = card().convertToFormat(QImage::Format_RGBA8888);
    timeEncodings(state, [&] { return libpngLevel1Up(rgba); });
}

// The VK upload: the 500 x 500 share card encoded at once at the fast setting, against plain libpng on the
// same picture, each iteration both in turn. Goal: ratio within 1.2 and png_ms within one 60 fps frame.
void BM_SharePngFastOverLibpng(benchmark::State& state) {
    const QImage& picture = shareCard();
    support::ManualClock clock;
    codec::PngEncoder encoder(clock);
    encoder.setCompression(codec::PngEncoder::Compression::Fast);
    double libpngMs = 0, convertedMs = 0, pngMs = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        // Only the reference needs this conversion, so it is timed on its own. With 1 ms to
        // convert, 9 ms for libpng and 10 ms for the encoder, "ratio" is 1.11 and
        // "ratio_with_convert" is 1.0.
        const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
        const double convertMs = msSince(begin);
        begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(libpngLevel1Up(rgba));
        const double reference = msSince(begin);
        begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(encoder.encode(picture));
        const double ours = msSince(begin);
        libpngMs += reference;
        convertedMs += convertMs + reference;
        pngMs += ours;
        // Only the encoder's own time counts as the iteration; the reference shows up in the
        // counters.
        state.SetIterationTime(ours / 1000);
    }
    const double n = double(state.iterations());
    state.counters["png_ms"] = pngMs / n;
    state.counters["libpng_ms"] = libpngMs / n;
    state.counters["ratio"] = pngMs / libpngMs;
    state.counters["ratio_with_convert"] = pngMs / convertedMs;
    // The share of a 16.67 ms frame that one encoding takes: 5 ms gives 0.3.
    state.counters["of_60fps_frame"] = pngMs / n / (1000.0 / 60);
}

// The Twitter post: the 500 x 500 share card sliced over 16 ms frames at quality 100, against plain
// libjpeg-turbo in one go on the same picture, each iteration both in turn. Goal: ratio at most 1.3.
void BM_ShareJpegSlicedOverLibjpeg(benchmark::State& state) {
    const QImage& picture = shareCard();
    SliceStats stats;
    double libjpegMs = 0, convertedMs = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
        const double convertMs = msSince(begin);
        begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(libjpegQ100(rgba));
        const double reference = msSince(begin);
        libjpegMs += reference;
        convertedMs += convertMs + reference;
        support::ManualClock clock;
        codec::JpegEncoder encoder(100, clock);
        std::optional<QByteArray> result;
        auto encoding =
            encoder.encodeAsync(picture, [&result](QByteArray jpeg) { result = std::move(jpeg); });
        // The iteration time is the work summed over the slices, so it compares directly with the
        // one-go reference.
        state.SetIterationTime(stats.run(clock, result, 16) / 1000);
    }
    const double n = double(state.iterations());
    state.counters["sliced_ms"] = stats.totalMs / n;
    state.counters["libjpeg_ms"] = libjpegMs / n;
    state.counters["ratio"] = stats.totalMs / libjpegMs;
    state.counters["ratio_with_convert"] = stats.totalMs / convertedMs;
    state.counters["slices"] = stats.slices / n;
    state.counters["longest_slice_ms"] = stats.longestMs;
}

void BM_JpegQ100(benchmark::State& state) {
    support::ManualClock clock;
    codec::JpegEncoder encoder(100, clock);
    timeEncodings(state, [&] { return encoder.encode(card()); });
}

void BM_JpegQ100Sliced(benchmark::State& state) {
    SliceStats stats;
    for (auto _ : state) {
        support::ManualClock clock;
        codec::JpegEncoder encoder(100, clock);
        std::optional<QByteArray> result;
        auto encoding = encoder.encodeAsync(card(), [&result](QByteArray jpeg) { result = std::move(jpeg); });
        // Unlike the PNG encoder, encodeAsync takes no frame rate here; the 16 ms frames exist
        // only in how run() moves the clock.
        state.SetIterationTime(stats.run(clock, result, 16) / 1000);
    }
    stats.report(state);
}

} // namespace

// The arguments are frames per second. UseManualTime makes the library use the values given to
// SetIterationTime, without which the set-up inside the loops would count.
BENCHMARK(BM_PngFastSliced)->Arg(12)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngFastSlicedOverOneGo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PngOneGo<codec::PngEncoder::Compression::Fast>)
    ->Name("BM_PngFastOneGo")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibpngLevel1UpRaw)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngOneGo<codec::PngEncoder::Compression::Normal>)
    ->Name("BM_PngDefaultLevelOneGo")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegQ100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegQ100Sliced)->UseManualTime()->Unit(benchmark::kMillisecond);
// A single encoding is short, so a minimum of one second gathers enough iterations for a steady
// ratio.
BENCHMARK(BM_SharePngFastOverLibpng)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ShareJpegSlicedOverLibjpeg)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
