/*
 * Declares the command that joins a view event carrying a card to the gallery service. Both
 * pointers come from inject(), which has to run before execute().
 */
#pragma once

#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "services/chooseImage/IServiceChooseImage.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"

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
