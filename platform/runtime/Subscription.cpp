/*
 * Ends registrations by running their cancel callbacks, each taken out of its holder before it
 * runs.
 */
#include "runtime/Subscription.h"

namespace runtime {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        _cancel = std::exchange(other._cancel, nullptr);
    }
    return *this;
}

// Emptying the member first makes a cancel that calls back into reset() find nothing to run.
void Subscription::reset() {
    if (auto cancel = std::exchange(_cancel, nullptr)) cancel();
}

Lifetime& Lifetime::operator+=(Subscription subscription) {
    _subscriptions.push_back(std::move(subscription));
    return *this;
}

void Lifetime::clear() {
    while (!_subscriptions.empty()) {
        Subscription last = std::move(_subscriptions.back());
        _subscriptions.pop_back();
    }
}

} // namespace runtime
