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

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

constexpr int CardWidth = 1080;
constexpr int CardHeight = 1920;

// Photo-like: smooth gradients with sensor-like noise, a few shapes, a transparent top and rounded corners.
const QImage& card() {
    static const QImage image = [] {
        QImage photo(CardWidth, CardHeight, QImage::Format_ARGB32_Premultiplied);
        photo.fill(Qt::transparent);
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath body;
        body.addRoundedRect(QRectF(0, 240, CardWidth, CardHeight - 240), 60, 60);
        QLinearGradient sky(0, 240, 0, CardHeight);
        sky.setColorAt(0, QColor(70, 130, 200));
        sky.setColorAt(0.55, QColor(235, 190, 140));
        sky.setColorAt(1, QColor(60, 90, 50));
        painter.fillPath(body, sky);
        QRadialGradient sun(QPointF(760, 700), 260);
        sun.setColorAt(0, QColor(255, 250, 220, 240));
        sun.setColorAt(1, QColor(255, 220, 160, 0));
        painter.fillRect(photo.rect(), sun);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 60, 35));
        painter.drawEllipse(QPointF(300, 1500), 420, 220);
        painter.setBrush(QColor(200, 60, 70, 200));
        painter.drawRoundedRect(QRectF(120, 900, 300, 300), 40, 40);
        painter.setBrush(QColor(255, 255, 255, 110));
        painter.drawEllipse(QPointF(540, 1200), 160, 160);
        painter.end();

        QRandomGenerator random(3);
        for (int y = 0; y < CardHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < CardWidth; ++x) {
                const int alpha = qAlpha(line[x]);
                if (alpha == 0) continue;
                const int n = int(random.bounded(13u)) - 6;
                const auto channel = [&](int v) { return std::clamp(v + n * alpha / 255, 0, alpha); };
                line[x] =
                    qRgba(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])), alpha);
            }
        }
        return photo;
    }();
    return image;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void reportTotals(benchmark::State& state, double totalMs, qsizetype outBytes) {
    const double iterations = double(state.iterations());
    const double rawBytes = double(CardWidth) * CardHeight * 4;
    state.counters["ms"] = totalMs / iterations;
    state.counters["MB/s"] = rawBytes / 1e6 / (totalMs / iterations / 1000);
    state.counters["out_bytes"] = double(outBytes);
}

// Work across the frames of sliced encodings (the gaps between frames are not counted).
struct SliceStats {
    double totalMs = 0, longestMs = 0, slices = 0, under16 = 0;
    qsizetype outBytes = 0;

    // Advances `clock` a frame at a time until `result` is set; returns the iteration's work.
    double run(support::ManualClock& clock, const std::optional<QByteArray>& result, double frameMs) {
        double iterationMs = 0;
        while (!result) {
            const auto begin = std::chrono::steady_clock::now();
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
        state.counters["longest_slice_ms"] = longestMs;
        state.counters["slices"] = slices / double(state.iterations());
        state.counters["under_16ms"] = under16 / slices;
    }
};

void BM_PngFastSliced(benchmark::State& state) {
    const double fps = double(state.range(0));
    SliceStats stats;
    for (auto _ : state) {
        support::ManualClock clock;
        codec::PngEncoder encoder(clock);
        encoder.setCompression(codec::PngEncoder::Compression::Fast);
        std::optional<QByteArray> result;
        auto encoding =
            encoder.encodeAsync(card(), fps, [&result](QByteArray png) { result = std::move(png); });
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
        benchmark::DoNotOptimize(encoder.encode(card()));
        const double ms = msSince(begin);
        oneGoMs += ms;
        std::optional<QByteArray> result;
        auto encoding =
            encoder.encodeAsync(card(), 12, [&result](QByteArray png) { result = std::move(png); });
        state.SetIterationTime((ms + stats.run(clock, result, 1000.0 / 12)) / 1000);
    }
    state.counters["one_go_ms"] = oneGoMs / double(state.iterations());
    state.counters["sliced_ms"] = stats.totalMs / double(state.iterations());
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
        const double ms = msSince(begin);
        state.SetIterationTime(ms / 1000);
        totalMs += ms;
        outBytes = out.size();
    }
    reportTotals(state, totalMs, outBytes);
}

template <codec::PngEncoder::Compression compression> void BM_PngOneGo(benchmark::State& state) {
    support::ManualClock clock;
    codec::PngEncoder encoder(clock);
    encoder.setCompression(compression);
    timeEncodings(state, [&] { return encoder.encode(card()); });
}

// Plain libpng, level 1 and Up, on pixels already in RGBA8888: the floor for the fast setting.
void BM_LibpngLevel1UpRaw(benchmark::State& state) {
    const QImage rgba = card().convertToFormat(QImage::Format_RGBA8888);
    timeEncodings(state, [&] {
        QByteArray out;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_set_write_fn(
            png, &out,
            [](png_structp p, png_bytep data, png_size_t length) {
                static_cast<QByteArray*>(png_get_io_ptr(p))
                    ->append(reinterpret_cast<const char*>(data), qsizetype(length));
            },
            [](png_structp) {});
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_IHDR(png, info, CardWidth, CardHeight, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < CardHeight; ++y)
            png_write_row(png, rgba.constScanLine(y));
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return out;
    });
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
        state.SetIterationTime(stats.run(clock, result, 16) / 1000);
    }
    stats.report(state);
}

} // namespace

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
