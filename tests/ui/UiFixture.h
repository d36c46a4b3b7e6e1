#pragma once

#include "display/Sprite.h"
#include "display/Starter.h"
#include "display/TouchProcessor.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "support/ManualClock.h"
#include "ui/Control.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace uitest {

// A window with a hidden 540 × 960 stage and a display with a plain Sprite root, started on a manual clock.
class UiFixture : public ::testing::Test {
protected:
    UiFixture()
        : window(clock, platform, runtime::NativeStage::Options{{540, 960}, false})
        , nativeStage(window.nativeStage())
        , starter(window.makeDisplay([] { return std::make_unique<display::Sprite>(); })) {
        starter.start();
    }

    display::Stage& stage() { return starter.stage(); }
    display::Sprite& root() { return *static_cast<display::Sprite*>(starter.root()); }

    // Adds to the root and validates at once, as the next frame would.
    template <class T> T* add(std::unique_ptr<T> object) {
        T* raw = root().addChild(std::move(object));
        stage().validateQueued();
        return raw;
    }

    void press(double x, double y, int id = 0) { touch(id, display::TouchPhase::Began, x, y); }
    void move(double x, double y, int id = 0) { touch(id, display::TouchPhase::Moved, x, y); }
    void release(double x, double y, int id = 0) { touch(id, display::TouchPhase::Ended, x, y); }
    void tap(double x, double y, int id = 0) {
        press(x, y, id);
        release(x, y, id);
    }
    void touch(int id, display::TouchPhase phase, double x, double y) {
        starter.touchProcessor().process({display::TouchInput{id, phase, QPointF(x, y)}});
    }

    // One frame of `ms`: controls validate, tweens move.
    void frame(double ms = 1000.0 / 60.0) { clock.advance(ms); }
    void frames(int count, double ms = 1000.0 / 60.0) { clock.advanceFrames(count, ms); }

    support::ManualClock clock;
    runtime::Platform platform;
    ui::Window window;
    runtime::NativeStage& nativeStage;
    display::Starter& starter;
};

} // namespace uitest
