/*
 * Leaves the return button to the popup manager, which closes the share chooser alone.
 */
#include "controller/CommandReturnButtonClicked.h"

namespace vorlix {

void CommandReturnButtonClicked::execute() {
    managerPopup->closeOpenPopups();
}

} // namespace vorlix
