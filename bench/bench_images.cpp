// Picking a photo: from its file to the decoded bitmap through the runtime's loader, beside libjpeg-turbo
// alone at the scale the loader used and at full size, and beside the decode the loader replaced
// (QImageReader at full size, turned upright at full size). The photos: a 12-megapixel 4032 x 3024 and a
// 50-megapixel 8160 x 6120 JPEG, both EXIF orientation 6, fitted into the box of the default 540 x 960 stage
// or of a 360 x 640 one. peak_MB: the resident memory one more load adds at its peak, the delivered bitmap
// included (high-water mark reset through /proc/self/clear_refs).
#include "runtime/QtImageLoader.h"
#include "support/MemoryPeak.h"
#include "support/TestPictures.h"

#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace {

const QSize shapes[] = {{4032, 3024}, {8160, 6120}};
const QSizeF boxes[] = {{540, 960}, {360, 640}};

const QString& photo(int shape) {
    static QTemporaryDir dir;
    static QString paths[2];
    if (paths[shape].isEmpty()) {
        const QByteArray jpeg = support::withExifOrientation(
            support::encodeJpeg(support::photoLike(shapes[shape]), false, 92), 6);
        paths[shape] = dir.filePath(QStringLiteral("photo%1.jpg").arg(shape));
        QFile file(paths[shape]);
        file.open(QIODevice::WriteOnly);
        file.write(jpeg);
    }
    return paths[shape];
}

double peakMb(const std::function<void()>& work) {
    return support::peakMemoryDuring(work) / 1048576.0;
}

// libjpeg-turbo by itself: the file read into memory, decoded at 1/denominator into BGRA rows.
std::vector<unsigned char> libjpegDecode(const QString& path, int denominator) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 (unsigned long)bytes.size());
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = unsigned(denominator);
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * 4;
    std::vector<unsigned char> pixels(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

// The loader's denominator for a shape and box: the picture's side over the delivered pixels' side.
int loaderDenominator(int shape, int box);

std::shared_ptr<runtime::Bitmap> pick(runtime::QtImageLoader& loader, const QString& path, QSizeF box) {
    QEventLoop loop;
    std::shared_ptr<runtime::Bitmap> bitmap;
    auto done = loader.onComplete([&](std::shared_ptr<runtime::Bitmap> b) {
        bitmap = std::move(b);
        loop.quit();
    });
    auto failed = loader.onError([&] { loop.quit(); });
    auto unreadable = loader.onIoError([&] { loop.quit(); });
    loader.load(path, box);
    loop.exec();
    return bitmap;
}

int loaderDenominator(int shape, int box) {
    runtime::QtImageLoader loader;
    const auto bitmap = pick(loader, photo(shape), boxes[box]);
    return bitmap ? bitmap->width() / bitmap->bitmapData().width() : 1;
}

void label(benchmark::State& state, const QString& text) {
    state.SetLabel(text.toStdString());
}

void BM_PickThroughLoader(benchmark::State& state) {
    const int shape = int(state.range(0)), box = int(state.range(1));
    const QString& path = photo(shape);
    runtime::QtImageLoader loader;
    std::shared_ptr<runtime::Bitmap> bitmap;
    for (auto _ : state) {
        bitmap = pick(loader, path, boxes[box]);
        if (!bitmap) state.SkipWithError("the loader failed");
        bitmap.reset();
    }
    // The loader holds its last picture until the next load: let it go first.
    loader.unload();
    state.counters["peak_MB"] = peakMb([&] { bitmap = pick(loader, path, boxes[box]); });
    if (bitmap)
        label(state, QStringLiteral("%1x%2 into %3x%4 -> %5x%6")
                         .arg(bitmap->width())
                         .arg(bitmap->height())
                         .arg(boxes[box].width())
                         .arg(boxes[box].height())
                         .arg(bitmap->bitmapData().width())
                         .arg(bitmap->bitmapData().height()));
}

void BM_LibjpegAtTheLoadersScale(benchmark::State& state) {
    const int shape = int(state.range(0)), box = int(state.range(1));
    const int denominator = loaderDenominator(shape, box);
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        pixels = libjpegDecode(photo(shape), denominator);
        benchmark::DoNotOptimize(pixels.data());
        pixels = {};
    }
    state.counters["peak_MB"] = peakMb([&] { pixels = libjpegDecode(photo(shape), denominator); });
    label(state, QStringLiteral("1/%1").arg(denominator));
}

void BM_LibjpegFull(benchmark::State& state) {
    const int shape = int(state.range(0));
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        pixels = libjpegDecode(photo(shape), 1);
        benchmark::DoNotOptimize(pixels.data());
        pixels = {};
    }
    state.counters["peak_MB"] = peakMb([&] { pixels = libjpegDecode(photo(shape), 1); });
}

// What the loader did before: QImageReader at full size, turned at full size, made premultiplied.
void BM_FullDecodeThenTurn(benchmark::State& state) {
    const int shape = int(state.range(0));
    const auto decode = [&] {
        QImageReader reader(photo(shape));
        reader.setAutoTransform(true);
        reader.setAllocationLimit(512);
        QImage image = reader.read();
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        return image;
    };
    QImage image;
    for (auto _ : state) {
        image = decode();
        benchmark::DoNotOptimize(image.constBits());
        image = {};
    }
    state.counters["peak_MB"] = peakMb([&] { image = decode(); });
}

} // namespace

// Process CPU time counts the loader's worker too; on a busy machine it is the steadier figure.
BENCHMARK(BM_PickThroughLoader)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_LibjpegAtTheLoadersScale)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_LibjpegFull)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_FullDecodeThenTurn)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
