#include "controller/CommandPopupInfo.h"

namespace vorlix {

void CommandPopupInfo::execute() {
    if (auto message = event->dataAs<std::shared_ptr<VOError>>()) managerPopup->showInfoPopup(message);
}

} // namespace vorlix
