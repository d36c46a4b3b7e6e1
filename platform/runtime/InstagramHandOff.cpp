/*
 * Connects status listeners and sends them each notice by reference to the call's own copy, which
 * outlives the hand-off if needed.
 */
#include "runtime/InstagramHandOff.h"

namespace runtime {

InstagramHandOff::~InstagramHandOff() = default;

Subscription InstagramHandOff::onStatus(std::function<void(const HandOffStatus&)> listener) {
    return _status.connect(std::move(listener));
}

void InstagramHandOff::notifyStatus(HandOffStatus status) const {
    _status.notify(status);
}

} // namespace runtime
