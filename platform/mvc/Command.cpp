/*
 * Sends a command's events to the bus that CommandMap::run() sets before inject() and execute(),
 * so both may dispatch.
 */
#include "mvc/Command.h"

#include "mvc/internal/Logging.h"

namespace mvc {

Command::~Command() = default;

void Command::dispatch(runtime::Event& event) {
    if (!_eventDispatcher) {
        qCDebug(lcMvc).noquote() << "command has no bus; event" << event.type() << "dropped";
        return;
    }
    _eventDispatcher->dispatchEvent(event);
}

} // namespace mvc
