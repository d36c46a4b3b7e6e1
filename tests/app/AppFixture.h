#pragma once

#include "AppContext.h"
#include "Main.h"
#include "display/Starter.h"
#include "runtime/NativeStage.h"
#include "support/FakePlatform.h"
#include "support/ManualClock.h"
#include "ui/Window.h"
#include "vorlix.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThreadPool>

#include <memory>

// The whole app on a hidden stage and a manual clock, with fake platform services; nothing leaves the
// machine.
struct AppFixture {
    explicit AppFixture(QSize size = {540, 960})
        : window(clock, platform, runtime::NativeStage::Options{size, false})
        , stage(window.nativeStage())
        , boot(std::make_unique<vorlix::vorlix>(window, QUrl("http://127.0.0.1:9/"))) {}
    ~AppFixture() { boot.reset(); }

    // The app has loaded: the display starts and the theme begins to load.
    void startDisplay() { clock.advance(0); }
    // The theme's pictures are decoded; the next frame takes them in.
    void finishThemeLoading() {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        clock.advance(16);
    }
    // Runs frames until the start screen is shown and its fade is over.
    void start() {
        startDisplay();
        finishThemeLoading();
        clock.advanceFrames(50);
    }
    display::Starter& starter() { return *boot->starter(); }
    vorlix::Main& main() { return *static_cast<vorlix::Main*>(starter().root()); }
    runtime::EventDispatcher& bus() { return main().context().eventDispatcher(); }

    // Records the types of every bus event of the given types.
    void record(const QStringList& types) {
        for (const QString& type : types)
            lifetime += bus().addEventListener(type, [this](runtime::Event& e) { heard << e.type(); });
    }
    void pressKey(int code) {
        runtime::KeyboardEvent event(runtime::KeyboardEvent::KEY_DOWN, code);
        stage.dispatchEvent(event);
    }
    void tap(QPointF p) {
        starter().touchProcessor().process({{1, display::TouchPhase::Began, p}});
        starter().touchProcessor().process({{1, display::TouchPhase::Ended, p}});
    }

    support::ManualClock clock;
    support::FakePlatform platform;
    ui::Window window;
    runtime::NativeStage& stage;
    std::unique_ptr<vorlix::vorlix> boot;
    QStringList heard;
    runtime::Lifetime lifetime;
};
