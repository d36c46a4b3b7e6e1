#pragma once

#include "mvc/Context.h"
#include "services/share/ShareKit.h"
#include "ui/Window.h"

namespace vorlix {

// The app's wiring: which mediator serves which view, which class stands behind each injected interface,
// and which command answers each bus type. The injected singletons are made from the window's services;
// the share services also from the kit, a base so that it outlives the injector that owns them.
class AppContext : private ShareKit, public mvc::Context {
public:
    explicit AppContext(ui::Window& window, display::Sprite* contextView = nullptr, bool autoStartup = true)
        : ShareKit(window)
        , Context(contextView, autoStartup)
        , _window(window) {}

    void startup() override;

private:
    void mapViews();
    void mapSingletons();
    void mapCommands();

    ui::Window& _window;
};

} // namespace vorlix
