#pragma once

#include "mvc/MediatorOf.h"
#include "views/viewMain/ViewMain.h"

namespace vorlix {

// Puts the start screen's two requests on the bus.
class MediatorViewMain : public mvc::MediatorOf<ViewMain> {
public:
    void onRegister() override;

private:
    void _handlerChooseImage();
    void _handlerSnap();
};

} // namespace vorlix
