#pragma once

#include "display/Sprite.h"
#include "display/Starter.h"
#include "display/TouchProcessor.h"
#include "runtime/FrameClock.h"
#include "runtime/NativeStage.h"
#include "ui/Control.h"

#include <gtest/gtest.h>

#include <memory>

namespace uitest {

// A hidden 540 × 960 stage with a plain Sprite root, started on a manual clock.
class UiFixture : public ::testing::Test {
protected:
    UiFixture()
        : nativeStage(runtime::NativeStage::Options{{540, 960}, false})
        , starter([] { return std::make_unique<display::Sprite>(); }, nativeStage, clock) {
        starter.start();
    }

    display::Stage& stage() { return starter.stage(); }
    display::Sprite& root() { return *static_cast<display::Sprite*>(starter.root()); }

    // Adds to the root and validates at once, as the next frame would.
    template <class T> T* add(std::unique_ptr<T> object) {
        T* raw = root().addChild(std::move(object));
        ui::Control::validateAll();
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

    runtime::ManualClock clock;
    runtime::NativeStage nativeStage;
    display::Starter starter;
};

} // namespace uitest
