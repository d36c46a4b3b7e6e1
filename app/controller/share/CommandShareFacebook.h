#pragma once

#include "model/IModel.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "services/share/facebook/IServiceShareFacebook.h"

namespace vorlix {

// Posts the card to Facebook, with the network flag of this moment.
class CommandShareFacebook : public mvc::Command {
public:
    IServiceShareFacebook* service = nullptr;
    IModel* model = nullptr;

    void inject(mvc::Injection& in) override { in(service, model); }
    void execute() override;
};

} // namespace vorlix
