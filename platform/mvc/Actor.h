#pragma once

#include "runtime/EventDispatcher.h"

namespace mvc {

// Base of the model-side objects (models, services): they talk to the rest of the app on the bus.
// The injector hands a singleton the bus right after making it.
class Actor {
public:
    Actor() = default;
    virtual ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    runtime::EventDispatcher* eventDispatcher() const { return _eventDispatcher; }
    void setEventDispatcher(runtime::EventDispatcher* bus) { _eventDispatcher = bus; }

    // Sends the event on the bus; without a bus it is dropped with a debug line.
    void dispatch(runtime::Event& event);

private:
    runtime::EventDispatcher* _eventDispatcher = nullptr;
};

} // namespace mvc
