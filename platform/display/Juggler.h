#pragma once

#include "display/Tween.h"
#include "runtime/Subscription.h"

#include <memory>
#include <vector>

namespace display {

// Advances tweens and delayed calls; only the frame clock moves it on.
class Juggler {
public:
    // A new running tween; the pointer stays valid until the tween completes or is removed.
    Tween* tween(DisplayObject* target, double seconds, const QString& transition = Transitions::LINEAR);
    // A call `seconds` from now; resetting the subscription cancels it.
    runtime::Subscription delayedCall(double seconds, std::function<void()> callback);

    void removeTweens(const DisplayObject* target);
    bool containsTweens(const DisplayObject* target) const;
    void purge();
    bool isEmpty() const { return _tweens.empty() && _calls.empty(); }

    void advanceTime(double seconds);

private:
    struct Call {
        double remaining;
        std::function<void()> callback;
    };
    std::vector<std::unique_ptr<Tween>> _tweens;
    std::vector<std::shared_ptr<Call>> _calls;
};

} // namespace display
