#pragma once

#include "runtime/FrameClock.h"

namespace support {

// The clock for tests: time moves only when the test says so.
class ManualClock : public runtime::FrameClock {
public:
    // One frame of `milliseconds`.
    void advance(double milliseconds) { tick(milliseconds); }
    // `count` frames of `frameMilliseconds` each.
    void advanceFrames(int count, double frameMilliseconds = 1000.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            tick(frameMilliseconds);
    }
};

} // namespace support
