/*
 * Declares a command with a single dependency: inject() has to fill the popup manager pointer
 * before execute() calls through it.
 */
#pragma once

#include "model/managerPopup/IManagerPopUp.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"

namespace vorlix {

// Asks whether to quit.
class CommandClosePopup : public mvc::Command {
public:
    IManagerPopUp* managerPopup = nullptr;

    void inject(mvc::Injection& in) override { in(managerPopup); }
    void execute() override;
};

} // namespace vorlix
