/*
 * Sends an actor's events to its bus, which stays null until setEventDispatcher() supplies one,
 * hence the check.
 */
#include "mvc/Actor.h"

#include "mvc/internal/Logging.h"

namespace mvc {

Actor::~Actor() = default;

void Actor::dispatch(runtime::Event& event) {
    if (!_eventDispatcher) {
        qCDebug(lcMvc).noquote() << "actor has no bus; event" << event.type() << "dropped";
        return;
    }
    _eventDispatcher->dispatchEvent(event);
}

} // namespace mvc
