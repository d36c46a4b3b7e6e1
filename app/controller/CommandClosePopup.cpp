/*
 * Forwards to the popup manager, which ignores the call while the question is already shown.
 */
#include "controller/CommandClosePopup.h"

namespace vorlix {

void CommandClosePopup::execute() {
    managerPopup->showClosePopup();
}

} // namespace vorlix
