/*
 * Keeps listeners in a shared table, one priority-ordered list per event type, and calls them from
 * a copy of that list. A subscription holds weak references to table and entry, so resetting it
 * after the dispatcher is gone does no harm. The entry's alive flag carries a removal into
 * dispatches already running.
 */
#include "runtime/EventDispatcher.h"

Q_LOGGING_CATEGORY(lcRuntime, "vorlix.runtime")

namespace runtime {

EventDispatcher::EventDispatcher()
    : _listeners(std::make_shared<QHash<QString, Entries>>()) {}

EventDispatcher::~EventDispatcher() = default;

Subscription EventDispatcher::addEventListener(const QString& type, Listener listener, int priority) {
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), priority});
    Entries& entries = (*_listeners)[type];
    // Inserting before the first lower priority keeps equals in order of adding: 3 added to 5, 3,
    // 0 gives 5, 3, 3, 0.
    auto at =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->priority < priority; });
    entries.insert(at, entry);
    std::weak_ptr<QHash<QString, Entries>> weakListeners = _listeners;
    std::weak_ptr<Entry> weakEntry = entry;
    return Subscription([weakListeners, weakEntry, type] {
        auto entry = weakEntry.lock();
        if (!entry) return;
        entry->alive = false;
        if (auto listeners = weakListeners.lock()) {
            auto it = listeners->find(type);
            if (it == listeners->end()) return;
            std::erase(it.value(), entry);
            // hasEventListener() tests for the key alone, so an emptied list must not stay in the
            // table.
            if (it.value().empty()) listeners->erase(it);
        }
    });
}

bool EventDispatcher::hasEventListener(const QString& type) const {
    return _listeners->contains(type);
}

void EventDispatcher::removeEventListeners() {
    // Clearing the table does not touch the copy a running dispatch walks; the flag makes it skip
    // these entries.
    for (auto& entries : *_listeners)
        for (auto& entry : entries)
            entry->alive = false;
    _listeners->clear();
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A target already set is kept, so an event passed on still names its first dispatcher.
    if (!event._target) event._target = this;
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(const QString& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = _listeners->constFind(event.type());
    if (it == _listeners->constEnd()) return;
    // Listeners added during the loop are not in the copy and wait for the next event of this
    // type.
    const Entries snapshot = it.value();
    auto keepAlive = _listeners;
    event._currentTarget = this;
    for (const auto& entry : snapshot) {
        if (!entry->alive) continue;
        entry->listener(event);
        if (event._immediateStopped) break;
    }
}

} // namespace runtime
