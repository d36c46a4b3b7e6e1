/*
 * Declares a command whose one dependency arrives by injection.
 */
#pragma once

#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "services/chooseImage/IServiceChooseImage.h"

namespace vorlix {

// Opens the gallery browser.
class CommandChooseImage : public mvc::Command {
public:
    // inject() must fill this before execute() dereferences it.
    IServiceChooseImage* service = nullptr;

    void inject(mvc::Injection& in) override { in(service); }
    void execute() override;
};

} // namespace vorlix
