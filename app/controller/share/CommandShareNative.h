#pragma once

#include "model/IModel.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "services/share/nativeShare/IServiceShareNative.h"

namespace vorlix {

// Hands the card to the system share sheet.
class CommandShareNative : public mvc::Command {
public:
    IModel* model = nullptr;
    IServiceShareNative* service = nullptr;

    void inject(mvc::Injection& in) override { in(model, service); }
    void execute() override;
};

} // namespace vorlix
