#pragma once

#include "display/Sprite.h"
#include "display/Starter.h"
#include "display/TouchProcessor.h"
#include "runtime/NativeStage.h"
#include "support/FakePlatform.h"
#include "support/ManualClock.h"
#include "ui/Window.h"

#include <QPointF>
#include <QSize>

#include <memory>
#include <vector>

namespace support {

// A test's window: a hidden stage of the given size on a manual clock and a platform of fakes, with the
// display made on a plain Sprite root and started, or left for the code under test to make. Touches go in
// as input delivers them, in stage coordinates; time moves only frame by frame.
class Harness {
public:
    enum class Display { Started, NotMade };

    static constexpr double FRAME_MS = 1000.0 / 60.0;

    explicit Harness(QSize size = {540, 960}, Display display = Display::Started);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The window's display, once made.
    display::Starter& starter();
    display::Stage& stage() { return starter().stage(); }
    // The plain root of a started display.
    display::Sprite& root();
    runtime::NativeStage& nativeStage() { return window.nativeStage(); }

    // Adds to the root and validates at once, as the next frame would.
    template <class T> T* add(std::unique_ptr<T> object) {
        T* raw = root().addChild(std::move(object));
        stage().validateQueued();
        return raw;
    }

    // One frame of `ms`: controls validate, tweens move.
    void frame(double ms = FRAME_MS) { clock.advance(ms); }
    void frames(int count, double ms = FRAME_MS) { clock.advanceFrames(count, ms); }
    // Waits for the worker threads (no timing involved) and lets their results in; no frame runs.
    void finishWorkers();

    // One batch of finger changes, as one input event brings them.
    void touch(const std::vector<display::TouchInput>& batch);
    void touch(int id, display::TouchPhase phase, QPointF at) { touch({{id, phase, at}}); }
    void press(QPointF at, int id = 1) { touch(id, display::TouchPhase::Began, at); }
    void move(QPointF at, int id = 1) { touch(id, display::TouchPhase::Moved, at); }
    void release(QPointF at, int id = 1) { touch(id, display::TouchPhase::Ended, at); }
    void tap(QPointF at, int id = 1);
    // A tap on the centre of the object's bounds on the stage.
    void tap(const display::DisplayObject* object, int id = 1) { tap(centreOf(object), id); }
    // Down at `from`, one move to `to`, up there.
    void drag(QPointF from, QPointF to, int id = 1);
    // Fingers 1 and 2 change together.
    void twoFinger(display::TouchPhase phase, QPointF first, QPointF second);

    // The centre of an object's bounds on the stage.
    static QPointF centreOf(const display::DisplayObject* object);

    ManualClock clock;
    FakePlatform platform;
    ui::Window window;
};

} // namespace support
