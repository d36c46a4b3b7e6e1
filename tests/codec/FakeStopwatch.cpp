/*
 * Advances time by a fixed cost per read and logs each slice; restart() must precede the first
 * elapsedMs().
 */
#include "FakeStopwatch.h"

namespace codectest {

FakeStopwatch::FakeStopwatch(double msPerUnit, SliceLog& log)
    : _msPerUnit(msPerUnit)
    , _log(log) {}

void FakeStopwatch::restart() {
    _log.slices.push_back(0);
    _log.units.push_back(0);
}

double FakeStopwatch::elapsedMs() {
    _log.units.back() += 1;
    return _log.slices.back() += _msPerUnit;
}

} // namespace codectest
