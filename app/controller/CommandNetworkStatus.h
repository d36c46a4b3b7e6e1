#pragma once

#include "EventAbstract.h"
#include "model/IModel.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"

namespace vorlix {

// Keeps the probe's reachability in the model.
class CommandNetworkStatus : public mvc::Command {
public:
    EventAbstract* event = nullptr;
    IModel* model = nullptr;

    void inject(mvc::Injection& in) override { in(event, model); }
    void execute() override;
};

} // namespace vorlix
