#pragma once

#include "codec/Stopwatch.h"

#include <vector>

namespace codectest {

// What a FakeStopwatch measured: the total of each slice, one entry per restart.
struct SliceLog {
    std::vector<double> slices;
    std::vector<int> units;
};

// Charges a fixed cost for every unit of work the encoder reports (each read after a unit).
class FakeStopwatch : public codec::Stopwatch {
public:
    FakeStopwatch(double msPerUnit, SliceLog& log);
    void restart() override;
    double elapsedMs() override;

private:
    double _msPerUnit;
    SliceLog& _log;
};

} // namespace codectest
