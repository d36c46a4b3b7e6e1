#pragma once

#include "services/chooseImage/IServiceChooseImage.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"

namespace vorlix {

// Saves the rendered card into the gallery.
class CommandSaveImage : public mvc::Command {
public:
    IServiceChooseImage* service = nullptr;
    EventMediatorViewCreateVorlix* event = nullptr;

    void inject(mvc::Injection& in) override { in(service, event); }
    void execute() override;
};

} // namespace vorlix
