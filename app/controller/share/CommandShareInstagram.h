/*
 * Declares the command that takes the stored card from the model to the Instagram service;
 * inject() has to set both pointers before execute().
 */
#pragma once

#include "model/IModel.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "services/share/instagram/IServiceShareInstagram.h"

namespace vorlix {

// Hands the card to Instagram.
class CommandShareInstagram : public mvc::Command {
public:
    IServiceShareInstagram* service = nullptr;
    IModel* model = nullptr;

    void inject(mvc::Injection& in) override { in(service, model); }
    void execute() override;
};

} // namespace vorlix
