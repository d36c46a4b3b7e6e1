#pragma once

#include "mvc/Injection.h"

namespace mvc {

// A piece of work run for one bus event: made fresh, injected, executed once, dropped.
// A command names its collaborators in inject(), e.g. `in(service, event);`.
class Command {
public:
    Command() = default;
    virtual ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    virtual void inject(Injection&) {}
    virtual void execute() = 0;

    runtime::EventDispatcher* eventDispatcher() const { return _eventDispatcher; }
    // Sends an event on the bus; it is handled before this returns.
    void dispatch(runtime::Event& event);

private:
    friend class CommandMap;
    runtime::EventDispatcher* _eventDispatcher = nullptr;
};

} // namespace mvc
