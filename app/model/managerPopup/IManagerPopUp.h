#pragma once

#include "model/vo/VOError.h"

#include <memory>

namespace vorlix {

class IManagerPopUp {
public:
    virtual ~IManagerPopUp() = default;
    virtual void showInfoPopup(const std::shared_ptr<VOError>& message) = 0;
    virtual void showSharePopup() = 0;
    // Asks whether to quit, unless that question is already shown.
    virtual void showClosePopup() = 0;
    // Closes the share chooser if it is shown, and nothing else.
    virtual void closeOpenPopups() = 0;
};

} // namespace vorlix
