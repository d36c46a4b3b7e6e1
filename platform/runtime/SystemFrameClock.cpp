/*
 * Drives the frame clock from a repeating timer, passing on measured rather than nominal
 * milliseconds.
 */
#include "runtime/SystemFrameClock.h"

namespace runtime {

SystemFrameClock::SystemFrameClock(double fps) {
    setFrameRate(fps);
    _timer.setTimerType(Qt::PreciseTimer);
    // Truncated to whole milliseconds: 60 fps gives 16.
    _timer.setInterval(static_cast<int>(1000.0 / fps));
    QObject::connect(&_timer, &QTimer::timeout, &_timer, [this] {
        const double now = static_cast<double>(_elapsed.nsecsElapsed()) / 1e6;
        tick(now - _last);
        _last = now;
    });
    _elapsed.start();
    _timer.start();
}

} // namespace runtime
