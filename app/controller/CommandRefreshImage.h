/*
 * Declares the command that takes a rendered card from a view event to the model. Both pointers
 * come from inject(), which has to run before execute().
 */
#pragma once

#include "model/IModel.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"

namespace vorlix {

// Makes the rendered card the model's.
class CommandRefreshImage : public mvc::Command {
public:
    EventMediatorViewCreateVorlix* event = nullptr;
    IModel* model = nullptr;

    void inject(mvc::Injection& in) override { in(event, model); }
    void execute() override;
};

} // namespace vorlix
