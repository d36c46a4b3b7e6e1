#pragma once

#include "model/IModel.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "services/share/twiter/IServiceShareTwitter.h"

namespace vorlix {

// Posts the card to Twitter, with the network flag of this moment.
class CommandShareTwitter : public mvc::Command {
public:
    IServiceShareTwitter* service = nullptr;
    IModel* model = nullptr;

    void inject(mvc::Injection& in) override { in(service, model); }
    void execute() override;
};

} // namespace vorlix
