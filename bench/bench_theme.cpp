// The app theme's start-up on a 1080 × 1920 screen: the logo, the icons and both sticker atlases decoded
// off the frame loop, the skins drawn, COMPLETE sent (aim: under 150 ms); the two sticker atlases alone,
// read side by side on worker threads; and the skins alone.
#include "display/TextureAtlas.h"
#include "runtime/Assets.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "support/ManualClock.h"
#include "theme/VorlixTheme.h"
#include "ui/Fonts.h"
#include "ui/Window.h"

#include <QApplication>
#include <QThreadPool>
#include <QtConcurrent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

class SkinsOnlyTheme : public vorlix::VorlixTheme {
public:
    using vorlix::VorlixTheme::assetsLoaded;
    using vorlix::VorlixTheme::VorlixTheme;
};

// Runs the frame loop until the theme has sent COMPLETE.
template <class T> std::unique_ptr<T> loadedTheme(support::ManualClock& clock, ui::Window& window) {
    auto theme = std::make_unique<T>(window);
    bool complete = false;
    runtime::Subscription heard =
        theme->addEventListener(ui::Theme::COMPLETE, [&complete](runtime::Event&) { complete = true; });
    for (int frame = 0; !complete && frame < 1000; ++frame) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        clock.advance(0);
    }
    return complete ? std::move(theme) : nullptr;
}

void reportAtlas(benchmark::State& state, const vorlix::VorlixTheme& theme, const QString& name,
                 const char* key) {
    const display::Texture picture = theme.atlas(name).texture();
    const std::string prefix(key);
    state.counters[prefix + "_w"] = picture.width();
    state.counters[prefix + "_h"] = picture.height();
    state.counters[prefix + "_bytes"] =
        benchmark::Counter(static_cast<double>(picture.toImage().sizeInBytes()),
                           benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
}

void BM_ThemeStartup(benchmark::State& state) {
    support::ManualClock clock;
    runtime::Platform platform;
    ui::Window window(clock, platform, runtime::NativeStage::Options{{1080, 1920}, false});
    ui::Fonts::load();
    std::unique_ptr<vorlix::VorlixTheme> last;
    for (auto _ : state) {
        // The previous theme goes first: it would take itself off the window after the new one set itself.
        state.PauseTiming();
        last.reset();
        state.ResumeTiming();
        last = loadedTheme<vorlix::VorlixTheme>(clock, window);
        if (!last) {
            state.SkipWithError("the theme did not complete");
            return;
        }
    }
    if (!last || last->atlas("stickers1").isEmpty() || last->atlas("stickers2").isEmpty()) {
        state.SkipWithError("an atlas is missing: build vorlix_assets first");
        return;
    }
    reportAtlas(state, *last, QStringLiteral("stickers1"), "atlas1");
    reportAtlas(state, *last, QStringLiteral("stickers2"), "atlas2");
}
BENCHMARK(BM_ThemeStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StickerAtlases(benchmark::State& state) {
    const QString maps[] = {runtime::Assets::resolve(QStringLiteral("/assets/theme/stickers1.json")),
                            runtime::Assets::resolve(QStringLiteral("/assets/theme/stickers2.json"))};
    for (auto _ : state) {
        QFuture<display::TextureAtlas> first = QtConcurrent::run(display::TextureAtlas::fromFile, maps[0]);
        QFuture<display::TextureAtlas> second = QtConcurrent::run(display::TextureAtlas::fromFile, maps[1]);
        if (first.result().isEmpty() || second.result().isEmpty()) {
            state.SkipWithError("an atlas is missing: build vorlix_assets first");
            return;
        }
    }
}
BENCHMARK(BM_StickerAtlases)->Unit(benchmark::kMillisecond)->UseRealTime();

// The part of the start-up on the frame loop once the pictures are in: every skin drawn, styles set.
void BM_ThemeSkinsOnly(benchmark::State& state) {
    support::ManualClock clock;
    runtime::Platform platform;
    ui::Window window(clock, platform, runtime::NativeStage::Options{{1080, 1920}, false});
    auto theme = loadedTheme<SkinsOnlyTheme>(clock, window);
    if (!theme) {
        state.SkipWithError("the theme did not complete");
        return;
    }
    for (auto _ : state)
        theme->assetsLoaded();
}
BENCHMARK(BM_ThemeSkinsOnly)->Unit(benchmark::kMillisecond);

} // namespace
