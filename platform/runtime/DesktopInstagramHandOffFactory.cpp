/*
 * Gives the caller sole ownership of a new, unconnected hand-off on each call.
 */
#include "runtime/DesktopInstagramHandOffFactory.h"

#include "runtime/DesktopInstagramHandOff.h"

namespace runtime {

std::unique_ptr<InstagramHandOff> DesktopInstagramHandOffFactory::make() {
    return std::make_unique<DesktopInstagramHandOff>();
}

} // namespace runtime
