/*
 * Steps running tweens and delayed calls by the seconds given to advanceTime(), tweens first.
 * Removing or cancelling just empties an entry (a reset pointer, a null callback); the sweeps in
 * advanceTime() take empty entries out. So indexes hold while callbacks add or remove work.
 */
#include "display/Juggler.h"

#include <algorithm>

namespace display {

Tween* Juggler::tween(DisplayObject* target, double seconds, const QString& transition) {
    _tweens.push_back(std::make_unique<Tween>(target, seconds, transition));
    return _tweens.back().get();
}

runtime::Subscription Juggler::delayedCall(double seconds, std::function<void()> callback) {
    auto call = std::make_shared<Call>(Call{seconds, std::move(callback)});
    _calls.push_back(call);
    // The subscription holds a weak reference, so it may outlive both the call and the juggler.
    std::weak_ptr<Call> weak = call;
    return runtime::Subscription([weak] {
        if (auto c = weak.lock()) c->callback = nullptr;
    });
}

void Juggler::removeTweens(const DisplayObject* target) {
    for (auto& tween : _tweens)
        if (tween && tween->target() == target) tween.reset();
}

bool Juggler::containsTweens(const DisplayObject* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const auto& t) { return t && t->target() == target; });
}

void Juggler::purge() {
    for (auto& tween : _tweens)
        tween.reset();
    for (auto& call : _calls)
        call->callback = nullptr;
}

void Juggler::advanceTime(double seconds) {
    // Tweens added while advancing start with the next advance.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (!tween) continue;
        tween->advanceTime(seconds);
        if (_tweens[i].get() != tween || !tween->isComplete()) continue;
        // Out first: onComplete may add or remove tweens. A tween whose target is gone calls nothing.
        std::unique_ptr<Tween> done = std::move(_tweens[i]);
        done->complete();
        if (auto onComplete = done->takeOnComplete(); onComplete && done->target()) onComplete();
    }
    std::erase_if(_tweens, [](const auto& t) { return !t; });

    // A copy of the list, since callbacks may add calls; those wait for the next advance.
    const auto calls = _calls;
    for (const auto& call : calls) {
        if (!call->callback) continue;
        call->remaining -= seconds;
        // Absorbs rounding: ten steps of 0.1 from 1.0 leave about 1.4e-16, not 0.
        if (call->remaining > 1e-9) continue;
        // Moved out before it runs, so a callback that cancels its own subscription does not
        // destroy itself.
        auto callback = std::move(call->callback);
        call->callback = nullptr;
        callback();
    }
    std::erase_if(_calls, [](const auto& c) { return !c->callback; });
}

} // namespace display
