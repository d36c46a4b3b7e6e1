/*
 * Supplies the default stopwatch, keeping the concrete ElapsedStopwatch out of the public header.
 */
#include "codec/Stopwatch.h"

#include "codec/internal/ElapsedStopwatch.h"

namespace codec {

Stopwatch::~Stopwatch() = default;

std::unique_ptr<Stopwatch> Stopwatch::createDefault() {
    return std::make_unique<ElapsedStopwatch>();
}

} // namespace codec
