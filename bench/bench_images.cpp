// Decoding a 12-megapixel JPEG: bounded to 4096 on the longer side with QImageReader::setScaledSize (the
// loader's path), against a full decode, and through the runtime's loader from end to end.
#include "runtime/MediaPromise.h"
#include "runtime/QtImageLoader.h"

#include <QBuffer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Two 12-megapixel shapes: a phone photo inside the bound, a panorama past it.
QSize shape(int index) {
    return index == 0 ? QSize(4032, 3024) : QSize(6000, 2000);
}

// Photo-like: gradients, shapes and sensor-like noise, so the JPEG has real detail.
QByteArray makeJpeg(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(0.6, QColor(235, 190, 140));
    sky.setColorAt(1, QColor(60, 90, 50));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRandomGenerator random(7);
    for (int i = 0; i < 200; ++i) {
        painter.setBrush(QColor::fromHsv(int(random.bounded(360u)), 120, 200, 160));
        painter.drawEllipse(QPointF(random.bounded(size.width()), random.bounded(size.height())),
                            20 + random.bounded(300), 20 + random.bounded(200));
    }
    painter.end();
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int n = int(random.bounded(17u)) - 8;
            const auto c = [n](int v) { return std::clamp(v + n, 0, 255); };
            line[x] = qRgb(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 92);
    return bytes;
}

const QByteArray& jpeg(int index) {
    static const QByteArray photos[2] = {makeJpeg(shape(0)), makeJpeg(shape(1))};
    return photos[index];
}

QImage decode(const QByteArray& bytes, bool bounded) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(512);
    const QSize size = reader.size();
    const int bound = runtime::QtImageLoader::maxSide;
    if (bounded && (size.width() > bound || size.height() > bound))
        reader.setScaledSize(size.scaled(bound, bound, Qt::KeepAspectRatio));
    return reader.read();
}

void setLabel(benchmark::State& state, const QImage& image) {
    const QSize in = shape(int(state.range(0)));
    state.SetLabel(QStringLiteral("%1x%2 (%3 KB) -> %4x%5")
                       .arg(in.width())
                       .arg(in.height())
                       .arg(jpeg(int(state.range(0))).size() / 1024)
                       .arg(image.width())
                       .arg(image.height())
                       .toStdString());
}

void BM_DecodeBoundedTo4096(benchmark::State& state) {
    const QByteArray& bytes = jpeg(int(state.range(0)));
    QImage image;
    for (auto _ : state) {
        image = decode(bytes, true);
        benchmark::DoNotOptimize(image.constBits());
    }
    setLabel(state, image);
}

void BM_DecodeFull(benchmark::State& state) {
    const QByteArray& bytes = jpeg(int(state.range(0)));
    QImage image;
    for (auto _ : state) {
        image = decode(bytes, false);
        benchmark::DoNotOptimize(image.constBits());
    }
    setLabel(state, image);
}

// The runtime's loader: worker decode, bound, premultiplied conversion, notice on the event loop.
void BM_QtImageLoaderFromBytes(benchmark::State& state) {
    const auto promise = runtime::MediaPromise::fromBytes(jpeg(int(state.range(0))));
    runtime::QtImageLoader loader;
    QEventLoop loop;
    QImage image;
    auto done = loader.onComplete([&](std::shared_ptr<runtime::Bitmap> bitmap) {
        image = bitmap->bitmapData();
        loop.quit();
    });
    auto failed = loader.onError([&] { loop.quit(); });
    for (auto _ : state) {
        loader.loadPromise(promise, {});
        loop.exec();
    }
    if (image.isNull()) state.SkipWithError("the loader failed");
    setLabel(state, image);
}

} // namespace

BENCHMARK(BM_DecodeBoundedTo4096)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFull)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtImageLoaderFromBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
