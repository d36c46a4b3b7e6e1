#pragma once

#include "mvc/Context.h"
#include "ui/Window.h"

namespace vorlix {

// The app's wiring: which mediator serves which view, which class stands behind each injected interface,
// and which command answers each bus type. The injected singletons are made from the window's services.
class AppContext : public mvc::Context {
public:
    explicit AppContext(ui::Window& window, display::Sprite* contextView = nullptr, bool autoStartup = true)
        : Context(contextView, autoStartup)
        , _window(window) {}

    void startup() override;

private:
    void mapViews();
    void mapSingletons();
    void mapCommands();

    ui::Window& _window;
};

} // namespace vorlix
