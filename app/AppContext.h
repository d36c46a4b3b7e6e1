#pragma once

#include "mvc/Context.h"

namespace vorlix {

// The app's wiring: which mediator serves which view, which class stands behind each injected interface,
// and which command answers each bus type.
class AppContext : public mvc::Context {
public:
    explicit AppContext(display::Sprite* contextView = nullptr, bool autoStartup = true)
        : Context(contextView, autoStartup) {}

    void startup() override;

private:
    void mapViews();
    void mapSingletons();
    void mapCommands();
};

} // namespace vorlix
