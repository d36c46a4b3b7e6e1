#pragma once

#include <QtGlobal>

#include <functional>

namespace support {

// The most heap memory that was in use at once while `work` ran, above what was in use before, in bytes,
// over every thread. Counted by malloc itself, replaced in any program that uses this; -1 under a sanitizer,
// which brings its own malloc.
qint64 peakMemoryDuring(const std::function<void()>& work);

} // namespace support
