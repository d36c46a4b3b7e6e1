#pragma once

#include "Main.h"
#include "mvc/MediatorOf.h"

namespace vorlix {

// Connects the root container to the bus: the busy overlay, the screen changes, and Main's own notices.
class MediatorMain : public mvc::MediatorOf<Main> {
public:
    void onRegister() override;
};

} // namespace vorlix
