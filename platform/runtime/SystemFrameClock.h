#pragma once

#include "runtime/FrameClock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace runtime {

// The frame loop on a precise QTimer at the display rate.
class SystemFrameClock : public FrameClock {
public:
    explicit SystemFrameClock(double fps = 60);

private:
    QTimer _timer;
    QElapsedTimer _elapsed;
    double _last = 0;
};

} // namespace runtime
