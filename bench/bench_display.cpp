// Hit test and touch dispatch with 200 objects; off-screen render of a card-sized subtree beside a memcpy.
#include "display/Image.h"
#include "display/OffscreenRender.h"
#include "display/Quad.h"
#include "display/Stage.h"
#include "display/TouchProcessor.h"
#include "support/Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstring>
#include <numbers>

using namespace display;

static void BM_TouchDispatch200Objects(benchmark::State& state) {
    Stage stage(1080, 1920);
    runtime::Lifetime lifetime;
    int heard = 0;
    for (int i = 0; i < 200; ++i) {
        auto quad = stage.addChild(std::make_unique<Quad>(80, 80));
        // The moduli keep an unturned 80 x 80 quad on the stage: x stays below 1000 and y below
        // 1840. For i = 30 the position is (110, 890).
        quad->setPosition((i * 37) % 1000, (i * 91) % 1840);
        quad->setRotation(i * 0.1);
        lifetime += quad->addEventListener(Events::TOUCH, [&](runtime::Event&) { ++heard; });
    }
    TouchProcessor touches(stage);
    double y = 0;
    for (auto _ : state) {
        // Moves the touch down the stage in steps of 7 and returns to 0 after 1806, so the hit
        // tests meet different quads.
        y = y > 1800 ? 0 : y + 7;
        // Each iteration plays a complete touch, so none is left open for the next.
        touches.process({{1, TouchPhase::Began, {540, y}}});
        touches.process({{1, TouchPhase::Moved, {545, y + 3}}});
        touches.process({{1, TouchPhase::Ended, {545, y + 3}}});
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_TouchDispatch200Objects);

static void BM_OffscreenCardRender(benchmark::State& state) {
    Sprite card;
    card.addChild(std::make_unique<Image>(Texture(bench::gradientPicture(1080, 1920))));
    Texture sticker(bench::gradientPicture(216, 216));
    for (int i = 0; i < 20; ++i) {
        auto image = card.addChild(std::make_unique<Image>(sticker));
        image->setPivot(108, 108);
        // Five columns by four rows: i = 7 is column 2, row 1, at (500, 600). The pivot at half of
        // 216 makes this the sticker's centre.
        image->setPosition(100 + (i % 5) * 200, 200 + (i / 5) * 400);
        image->setRotation(i * std::numbers::pi / 10);
        image->setTextureSmoothing(TextureSmoothing::Trilinear);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(drawToImage(card, QTransform(), QSize(1080, 1920)));
}
BENCHMARK(BM_OffscreenCardRender)->Unit(benchmark::kMillisecond);

static void BM_MemcpyCardBuffer(benchmark::State& state) {
    const QImage source = bench::gradientPicture(1080, 1920);
    QImage target(1080, 1920, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The length comes from the source, so the target must have at least as many bytes.
        std::memcpy(target.bits(), source.constBits(), static_cast<size_t>(source.sizeInBytes()));
        // Makes the compiler assume the copied memory is read, so the copy cannot be removed.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyCardBuffer)->Unit(benchmark::kMillisecond);
