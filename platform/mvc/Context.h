#pragma once

#include "display/Sprite.h"
#include "mvc/CommandMap.h"
#include "mvc/Injector.h"
#include "mvc/MediatorMap.h"

#include <memory>

namespace mvc {

// The application's wiring: the bus, the injector and the command and mediator maps.
// Subclasses fill the maps in startup() and then call the base. With automatic start-up, startup()
// runs once, as soon as the context view is on a stage.
class Context {
public:
    explicit Context(display::Sprite* contextView = nullptr, bool autoStartup = true);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // A constructor cannot run a subclass's startup(): this makes the context and, when its view is on
    // a stage already, starts it at once. A context view that is not on a stage yet needs no factory.
    template <class C, class... Args> static std::unique_ptr<C> make(Args&&... args) {
        static_assert(std::is_base_of_v<Context, C>, "make() builds contexts");
        auto context = std::make_unique<C>(std::forward<Args>(args)...);
        context->startupIfOnStage();
        return context;
    }

    virtual void startup();
    bool isStarted() const { return _started; }

    display::Sprite* contextView() const { return _contextView.get(); }
    runtime::EventDispatcher& eventDispatcher() { return _eventDispatcher; }
    Injector& injector() { return _injector; }
    CommandMap& commandMap() { return _commandMap; }
    MediatorMap& mediatorMap() { return _mediatorMap; }

private:
    void startupIfOnStage();

    display::WeakRef<display::Sprite> _contextView;
    bool _autoStartup;
    bool _started = false;
    runtime::EventDispatcher _eventDispatcher;
    Injector _injector;
    CommandMap _commandMap;
    MediatorMap _mediatorMap;
    runtime::Lifetime _lifetime;
};

} // namespace mvc
