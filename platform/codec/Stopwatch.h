#pragma once

#include <memory>

namespace codec {

// Measures the time an encoder spends within one slice. The encoders restart it at the start of each slice
// and read it once after each unit of work (a PNG row, a JPEG band of 8 rows), so a fake can charge a fixed
// cost per read.
class Stopwatch {
public:
    virtual ~Stopwatch();
    virtual void restart() = 0;
    // Milliseconds since the last restart.
    virtual double elapsedMs() = 0;

    // The wall-clock stopwatch (QElapsedTimer).
    static std::unique_ptr<Stopwatch> createDefault();
};

} // namespace codec
