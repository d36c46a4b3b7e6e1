#pragma once

#include "model/IModel.h"
#include "mvc/Command.h"
#include "mvc/Injection.h"
#include "services/chooseImage/EventServiceChooseImage.h"

namespace vorlix {

// Keeps the delivered photo's record in the model.
class CommandImageLoaded : public mvc::Command {
public:
    EventServiceChooseImage* event = nullptr;
    IModel* model = nullptr;

    void inject(mvc::Injection& in) override { in(event, model); }
    void execute() override;
};

} // namespace vorlix
