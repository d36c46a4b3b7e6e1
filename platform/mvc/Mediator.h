#pragma once

#include "display/DisplayObject.h"
#include "mvc/Injection.h"

#include <functional>
#include <type_traits>

namespace mvc {

class MediatorMap;

// Connects one view to the bus while the view is on the stage. Every listener added through this base,
// on the bus or on the view, is taken away when the mediator is removed.
class Mediator {
public:
    Mediator() = default;
    virtual ~Mediator();
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    // Collaborators from the injector, filled before onRegister(); the mediator is not made without them.
    virtual void inject(Injection&) {}
    // Run when the mediator is registered and removed; overrides call the base first.
    virtual void onRegister() {}
    virtual void onRemove() {}

    // Null once the view is destroyed.
    display::DisplayObject* viewComponent() const { return _view.get(); }
    runtime::EventDispatcher* eventDispatcher() const { return _eventDispatcher; }

    // Sends an event on the bus; it is handled before this returns.
    void dispatch(runtime::Event& event);

protected:
    void addContextListener(const QString& type, runtime::EventDispatcher::Listener listener);
    template <class E> void addContextListener(const QString& type, std::function<void(E&)> listener) {
        addContextListener(type, typed(type, std::move(listener)));
    }

    void addViewListener(const QString& type, runtime::EventDispatcher::Listener listener);
    template <class E> void addViewListener(const QString& type, std::function<void(E&)> listener) {
        addViewListener(type, typed(type, std::move(listener)));
    }

private:
    friend class MediatorMap;

    // Keeps the mediator alive while its own code runs, so that it may be removed from inside.
    class BusyScope {
    public:
        explicit BusyScope(Mediator* mediator)
            : _mediator(mediator) {
            ++_mediator->_busy;
        }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Mediator* _mediator;
    };

    template <class E>
    static runtime::EventDispatcher::Listener typed(const QString& type, std::function<void(E&)> listener) {
        static_assert(std::is_base_of_v<runtime::Event, E>, "a listener takes a runtime::Event class");
        return [type, listener = std::move(listener)](runtime::Event& event) {
            if (auto typedEvent = dynamic_cast<E*>(&event))
                listener(*typedEvent);
            else
                reportClassMismatch(type, typeid(E));
        };
    }
    static void reportClassMismatch(const QString& type, std::type_index wanted);

    void listen(runtime::EventDispatcher* target, const QString& type,
                runtime::EventDispatcher::Listener listener);
    // Called by the map: listeners off, then the mediator goes now or when its running code returns.
    static void release(std::unique_ptr<Mediator> mediator);

    display::WeakRef<display::DisplayObject> _view;
    runtime::EventDispatcher* _eventDispatcher = nullptr;
    int _busy = 0;
    bool _removed = false;
    bool _released = false;
    runtime::Lifetime _lifetime;
};

} // namespace mvc
