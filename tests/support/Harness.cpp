/*
 * Builds the test window on a manual clock and fake platform, and feeds gestures to the display's
 * touch processor. Taps and drags send one batch per change of the finger, while twoFinger() puts
 * both fingers into a single batch. Touches and the root need a display that has been made.
 */
#include "support/Harness.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <cassert>

namespace support {

Harness::Harness(QSize size, Display display)
    : window(clock, platform, runtime::NativeStage::Options{size, false}) {
    // The window is left without a display, so starter() asserts until the code under test has
    // made one.
    if (display == Display::NotMade) return;
    window.makeDisplay([] { return std::make_unique<display::Sprite>(); }).start();
}

display::Starter& Harness::starter() {
    assert(window.display());
    return *window.display();
}

display::Sprite& Harness::root() {
    auto* sprite = dynamic_cast<display::Sprite*>(starter().root());
    assert(sprite);
    return *sprite;
}

void Harness::finishWorkers() {
    // The wait comes first: results that workers post are then already queued when the events are
    // processed.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void Harness::touch(const std::vector<display::TouchInput>& batch) {
    starter().touchProcessor().process(batch);
}

void Harness::tap(QPointF at, int id) {
    press(at, id);
    release(at, id);
}

void Harness::drag(QPointF from, QPointF to, int id) {
    press(from, id);
    move(to, id);
    release(to, id);
}

void Harness::twoFinger(display::TouchPhase phase, QPointF first, QPointF second) {
    touch({{1, phase, first}, {2, phase, second}});
}

QPointF Harness::centreOf(const display::DisplayObject* object) {
    return object->bounds(nullptr).center();
}

} // namespace support
