/*
 * A Stopwatch over QElapsedTimer, already running once constructed and read in fractional
 * milliseconds.
 */
#pragma once

#include "codec/Stopwatch.h"

#include <QElapsedTimer>

namespace codec {

class ElapsedStopwatch : public Stopwatch {
public:
    ElapsedStopwatch();
    void restart() override;
    double elapsedMs() override;

private:
    QElapsedTimer _timer;
};

} // namespace codec
