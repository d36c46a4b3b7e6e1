#pragma once

#include "runtime/Event.h"
#include "runtime/Subscription.h"

#include <QHash>
#include <QLoggingCategory>

#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcRuntime)

namespace runtime {

// Dispatches events by type to listeners, higher priority first, then in the order they were added.
// Listeners may be added or removed during a dispatch.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    Subscription addEventListener(const QString& type, Listener listener, int priority = 0);

    // A listener that takes the event as E; an event of another class is dropped with a debug line.
    template <class E>
    Subscription on(const QString& type, std::function<void(E&)> listener, int priority = 0) {
        return addEventListener(
            type,
            [type, listener = std::move(listener)](Event& event) {
                if (auto typed = dynamic_cast<E*>(&event))
                    listener(*typed);
                else
                    qCDebug(lcRuntime) << "event" << type << "is not of the listener's class";
            },
            priority);
    }

    bool hasEventListener(const QString& type) const;
    void removeEventListeners();

    // Sends the event to this object's listeners; display objects bubble it further.
    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(const QString& type, bool bubbles = false, std::any data = {});

protected:
    // Calls this object's own listeners for the event, as its current target.
    void invokeListeners(Event& event);
    static void setTarget(Event& event, EventDispatcher* target) { event._target = target; }

private:
    struct Entry {
        Listener listener;
        int priority;
        bool alive = true;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    std::shared_ptr<QHash<QString, Entries>> _listeners;
};

} // namespace runtime
