#include "codec/internal/ElapsedStopwatch.h"

namespace codec {

ElapsedStopwatch::ElapsedStopwatch() {
    // Started at once, since a QElapsedTimer has no defined elapsed time before its first start.
    _timer.start();
}

void ElapsedStopwatch::restart() {
    _timer.restart();
}

double ElapsedStopwatch::elapsedMs() {
    return double(_timer.nsecsElapsed()) / 1e6;
}

} // namespace codec
