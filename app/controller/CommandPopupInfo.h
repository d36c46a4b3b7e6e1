#pragma once

#include "EventAbstract.h"
#include "model/managerPopup/IManagerPopUp.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"

namespace vorlix {

// Shows a service's message in the info popup.
class CommandPopupInfo : public mvc::Command {
public:
    EventAbstract* event = nullptr;
    IManagerPopUp* managerPopup = nullptr;

    void inject(mvc::Injection& in) override { in(event, managerPopup); }
    void execute() override;
};

} // namespace vorlix
