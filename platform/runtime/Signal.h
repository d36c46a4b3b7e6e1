#pragma once

#include "runtime/Subscription.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace runtime {

// A list of listeners called in the order they connected. Disconnecting during a notify is safe:
// a listener removed mid-notify is not called afterwards; one added mid-notify waits for the next one.
template <class... Args> class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal()
        : _state(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription connect(Slot slot) {
        auto entry = std::make_shared<Entry>(Entry{std::move(slot), true});
        _state->entries.push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry) return;
            entry->alive = false;
            if (auto state = weakState.lock()) std::erase(state->entries, entry);
        });
    }

    void notify(Args... args) const {
        auto snapshot = _state->entries;
        for (const auto& entry : snapshot)
            if (entry->alive) entry->slot(args...);
    }

    bool empty() const { return _state->entries.empty(); }

private:
    struct Entry {
        Slot slot;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> _state;
};

} // namespace runtime
