#pragma once

#include "display/Sprite.h"
#include "display/Starter.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "support/ManualClock.h"
#include "theme/VorlixTheme.h"
#include "ui/Control.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <memory>

namespace themetest {

// The app's theme on a hidden stage of the given size with a plain root, started on a manual clock,
// its pictures loaded as the app loads them.
struct ThemeFixture {
    explicit ThemeFixture(QSize screen = {540, 960}, const QString& assets = QStringLiteral("/assets/"))
        : window(clock, platform, runtime::NativeStage::Options{screen, false})
        , nativeStage(window.nativeStage())
        , starter(window.makeDisplay([] { return std::make_unique<display::Sprite>(); })) {
        starter.start();
        theme = std::make_unique<vorlix::VorlixTheme>(window, assets);
        lifetime += theme->addEventListener(ui::Theme::COMPLETE, [this](runtime::Event&) { ++completes; });
        for (int frame = 0; frame < 100 && !theme->isLoaded(); ++frame) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            clock.advance(16);
        }
    }
    ~ThemeFixture() { root().removeChildren(); }

    display::Sprite& root() { return *static_cast<display::Sprite*>(starter.root()); }
    // On the stage, styled by the theme, initialised and validated.
    template <class T> T* add(std::unique_ptr<T> object) {
        T* raw = root().addChild(std::move(object));
        starter.stage().validateQueued();
        return raw;
    }

    support::ManualClock clock;
    runtime::Platform platform;
    ui::Window window;
    runtime::NativeStage& nativeStage;
    display::Starter& starter;
    std::unique_ptr<vorlix::VorlixTheme> theme;
    int completes = 0;
    runtime::Lifetime lifetime;
};

} // namespace themetest
