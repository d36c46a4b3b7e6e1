/*
 * Ties a cancel callback to an object's life, so that dropping the object ends the registration.
 * Lifetime gathers such objects by move and drops them from the back.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace runtime {

// A listener's registration: unsubscribes when reset or destroyed. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel)
        : _cancel(std::move(cancel)) {}
    // The exchange leaves the source empty, which a plain std::function move does not promise;
    // otherwise both might cancel.
    Subscription(Subscription&& other) noexcept
        : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset();
    // True while a cancel is held, even if the signal has already gone.
    explicit operator bool() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

// Holds many subscriptions; they end together, latest first.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(Lifetime&&) = default;
    Lifetime& operator=(Lifetime&&) = default;
    ~Lifetime() { clear(); }

    Lifetime& operator+=(Subscription subscription);
    void clear();
    bool empty() const { return _subscriptions.empty(); }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace runtime
