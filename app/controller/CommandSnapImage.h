/*
 * Declares a command whose single dependency, the camera service, has to be set by inject() before
 * execute() calls it.
 */
#pragma once

#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "services/snapPhoto/IServiceSnapPhoto.h"

namespace vorlix {

// Opens the camera.
class CommandSnapImage : public mvc::Command {
public:
    IServiceSnapPhoto* service = nullptr;

    void inject(mvc::Injection& in) override { in(service); }
    void execute() override;
};

} // namespace vorlix
