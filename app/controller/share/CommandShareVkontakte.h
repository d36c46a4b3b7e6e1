#pragma once

#include "model/IModel.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "services/share/vkontakte/IServiceShareVkontakte.h"

namespace vorlix {

// Posts the card to the VK wall, with the network flag of this moment.
class CommandShareVkontakte : public mvc::Command {
public:
    IServiceShareVkontakte* service = nullptr;
    IModel* model = nullptr;

    void inject(mvc::Injection& in) override { in(service, model); }
    void execute() override;
};

} // namespace vorlix
