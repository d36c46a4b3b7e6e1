/*
 * Logs once per object that there is no connection, then ignores the pictures handed to it, so no
 * status notice follows.
 */
#include "runtime/DesktopInstagramHandOff.h"

#include "runtime/EventDispatcher.h"

namespace runtime {

DesktopInstagramHandOff::DesktopInstagramHandOff() {
    qCDebug(lcRuntime) << "Instagram hand-off: no extension on this platform, no connection";
}

void DesktopInstagramHandOff::handOver(const QImage&) {}

} // namespace runtime
