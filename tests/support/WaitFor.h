#pragma once

#include <functional>

namespace support {

// Runs the event loop until `done` holds or `timeoutMs` has passed; returns `done()`. For waiting on real
// work (worker threads, sockets), never for the passing of time.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 10000);

// Runs the events that are already queued, without waiting for more.
void drainEvents();

} // namespace support
