/*
 * Passes the event's message to the popup manager; an event without one opens no popup.
 */
#include "controller/CommandPopupInfo.h"

namespace vorlix {

void CommandPopupInfo::execute() {
    if (auto message = event->payload<std::shared_ptr<VOError>>()) managerPopup->showInfoPopup(message);
}

} // namespace vorlix
