/*
 * Asks the popup manager for the share chooser; one already shown is not added again.
 */
#include "controller/CommandSharePopup.h"

namespace vorlix {

void CommandSharePopup::execute() {
    managerPopup->showSharePopup();
}

} // namespace vorlix
