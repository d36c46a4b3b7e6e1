#pragma once

#include "support/Harness.h"
#include "theme/VorlixTheme.h"
#include "ui/Control.h"

#include <memory>

namespace themetest {

// The app's theme on a hidden stage of the given size with a plain root, started on a manual clock,
// its pictures loaded as the app loads them.
struct ThemeFixture : support::Harness {
    explicit ThemeFixture(QSize screen = {540, 960}, const QString& assets = QStringLiteral("/assets/"))
        : Harness(screen) {
        theme = std::make_unique<vorlix::VorlixTheme>(window, assets);
        lifetime += theme->addEventListener(ui::Theme::COMPLETE, [this](runtime::Event&) { ++completes; });
        for (int round = 0; round < 100 && !theme->isLoaded(); ++round) {
            finishWorkers();
            frame(16);
        }
    }
    ~ThemeFixture() { root().removeChildren(); }

    std::unique_ptr<vorlix::VorlixTheme> theme;
    int completes = 0;
    runtime::Lifetime lifetime;
};

} // namespace themetest
