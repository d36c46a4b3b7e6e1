#pragma once

#include "mvc/Actor.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace mvc {

// One instance per mapped interface, made on the first request and owned until the injector goes.
// Everyone who asks for an interface gets the same instance; an unmapped one yields null.
class Injector {
public:
    explicit Injector(runtime::EventDispatcher* bus = nullptr);
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    template <class Interface, class Impl> void mapSingletonOf() {
        static_assert(std::is_base_of_v<Interface, Impl>, "the class must implement the interface");
        static_assert(std::is_default_constructible_v<Impl>,
                      "use the factory form for constructor arguments");
        addMapping(typeid(Interface), [] { return own<Interface>(std::make_unique<Impl>()); });
    }

    // For classes that need constructor arguments, and for fakes in tests.
    template <class Interface> void mapSingletonOf(std::function<std::unique_ptr<Interface>()> factory) {
        addMapping(typeid(Interface), [factory = std::move(factory)] { return own<Interface>(factory()); });
    }

    template <class Interface> Interface* getInstance() {
        return static_cast<Interface*>(instanceOf(typeid(Interface)));
    }

    template <class Interface> bool hasMapping() const { return _slots.contains(typeid(Interface)); }

    // Whether the instance has been made already.
    template <class Interface> bool hasInstance() const {
        auto it = _slots.find(typeid(Interface));
        return it != _slots.end() && it->second.made.instance;
    }

private:
    struct Made {
        std::unique_ptr<void, void (*)(void*)> owned{nullptr, nullptr};
        void* instance = nullptr; // the owned object seen as the interface
        Actor* actor = nullptr;
    };
    using Recipe = std::function<Made()>;
    struct Slot {
        Recipe recipe;
        Made made;
        bool making = false;
    };

    template <class Interface, class Impl> static Made own(std::unique_ptr<Impl> object) {
        Made made;
        if (!object) return made;
        made.instance = static_cast<Interface*>(object.get());
        if constexpr (std::is_base_of_v<Actor, Impl>)
            made.actor = object.get();
        else if constexpr (std::is_polymorphic_v<Impl>)
            made.actor = dynamic_cast<Actor*>(object.get());
        made.owned = {object.release(), [](void* p) { delete static_cast<Impl*>(p); }};
        return made;
    }

    void addMapping(std::type_index key, Recipe recipe);
    void* instanceOf(std::type_index key);

    runtime::EventDispatcher* _bus;
    std::unordered_map<std::type_index, Slot> _slots;
    std::vector<std::type_index> _madeOrder;
};

} // namespace mvc
