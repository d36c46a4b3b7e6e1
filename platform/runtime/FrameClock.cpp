/*
 * Advances the clock by each frame's elapsed time, running due timers before the enter-frame
 * notice. Timers sit in a map sorted by due time; those due at the same time run in the order they
 * were added.
 */
#include "runtime/FrameClock.h"

#include <utility>

namespace runtime {

Subscription FrameClock::onEnterFrame(std::function<void(double)> listener) {
    return _enterFrame.connect(std::move(listener));
}

Subscription FrameClock::callLater(double milliseconds, std::function<void()> callback) {
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    _timers.emplace(_now + milliseconds, shared);
    std::weak_ptr<std::function<void()>> weak = shared;
    return Subscription([weak] {
        // Cancelling empties the callback but leaves the map entry, which tick() discards when it
        // falls due.
        if (auto fn = weak.lock()) *fn = nullptr;
    });
}

void FrameClock::tick(double elapsedMilliseconds) {
    const double target = _now + elapsedMilliseconds;
    while (!_timers.empty() && _timers.begin()->first <= target) {
        auto [due, callback] = *_timers.begin();
        _timers.erase(_timers.begin());
        // The clock reads the timer's due time during its callback. From 100, tick(16) runs a
        // timer due at 105; a callLater(10) made there falls due at 115 and still runs in this
        // tick.
        _now = due;
        // Moved out first: the callback may reschedule through its own subscription.
        if (auto fn = std::exchange(*callback, nullptr)) fn();
    }
    _now = target;
    _enterFrame.notify(elapsedMilliseconds / 1000.0);
}

} // namespace runtime
