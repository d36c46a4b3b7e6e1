#pragma once

#include "model/managerPopup/IManagerPopUp.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"

namespace vorlix {

// Closes the share chooser if it is shown.
class CommandReturnButtonClicked : public mvc::Command {
public:
    IManagerPopUp* managerPopup = nullptr;

    void inject(mvc::Injection& in) override { in(managerPopup); }
    void execute() override;
};

} // namespace vorlix
