#pragma once

#include "AppContext.h"
#include "Main.h"
#include "support/BusRecorder.h"
#include "support/Harness.h"
#include "vorlix.h"

#include <QStringList>

#include <memory>

// The whole app on a hidden stage and a manual clock, with fake platform services; nothing leaves the
// machine.
struct AppFixture : support::Harness {
    explicit AppFixture(QSize size = {540, 960})
        : Harness(size, Display::NotMade)
        , boot(std::make_unique<vorlix::vorlix>(window, QUrl("http://127.0.0.1:9/"))) {}

    // The app has loaded: the display starts and the theme begins to load.
    void startDisplay() { frame(0); }
    // The theme's pictures are decoded; the next frame takes them in.
    void finishThemeLoading() {
        finishWorkers();
        frame(16);
    }
    // Runs frames until the start screen is shown and its fade is over.
    void start() {
        startDisplay();
        finishThemeLoading();
        frames(50);
    }
    vorlix::Main& main() { return *static_cast<vorlix::Main*>(starter().root()); }
    runtime::EventDispatcher& bus() { return main().context().eventDispatcher(); }

    // Records every event of the given types on the app's bus.
    void record(const QStringList& types) { recorder.listen(bus(), types); }
    void pressKey(int code) {
        runtime::KeyboardEvent event(runtime::KeyboardEvent::KEY_DOWN, code);
        nativeStage().dispatchEvent(event);
    }

    support::BusRecorder recorder;
    std::unique_ptr<vorlix::vorlix> boot; // goes before the recorder
};
