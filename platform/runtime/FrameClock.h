#pragma once

#include "runtime/Signal.h"
#include "runtime/Subscription.h"

#include <functional>
#include <map>

namespace runtime {

// The one-thread frame loop: an enter-frame notice per display frame and one-shot timers.
// Time is in milliseconds since the clock started.
class FrameClock {
public:
    FrameClock() = default;
    virtual ~FrameClock() = default;
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    double now() const { return _now; }
    double frameRate() const { return _frameRate; }

    // Called once per frame with the seconds elapsed since the previous frame.
    Subscription onEnterFrame(std::function<void(double seconds)> listener);
    // Called once, `milliseconds` from now, on the frame loop; resetting the subscription cancels it.
    Subscription callLater(double milliseconds, std::function<void()> callback);

protected:
    // Moves time forward: timers that fall due run in order, then one frame is announced.
    void tick(double elapsedMilliseconds);
    void setFrameRate(double fps) { _frameRate = fps; }

private:
    double _now = 0;
    double _frameRate = 60;
    Signal<double> _enterFrame;
    std::multimap<double, std::shared_ptr<std::function<void()>>> _timers;
};

} // namespace runtime
