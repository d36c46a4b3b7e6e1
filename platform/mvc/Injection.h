#pragma once

#include "mvc/Injector.h"

#include <QString>

#include <type_traits>
#include <typeindex>

namespace mvc {

// Fills the collaborator fields that a command or mediator names: a pointer to an event class gets the
// triggering event (when it is of that class), any other pointer the injector's instance.
// After the first field that cannot be filled, the rest are left null and complete() is false.
class Injection {
public:
    Injection(Injector& injector, runtime::Event* event)
        : _injector(injector)
        , _event(event) {}

    template <class... T> Injection& operator()(T*&... fields) {
        // Events first: a command that is not run for its event makes no singleton.
        (fillEvent(fields), ...);
        (fillInstance(fields), ...);
        return *this;
    }

    bool complete() const { return _failure.isEmpty(); }
    // What could not be filled, for a debug line.
    const QString& failure() const { return _failure; }

private:
    template <class T> static constexpr bool isEvent = std::is_base_of_v<runtime::Event, T>;

    template <class T> void fillEvent(T*& field) {
        if constexpr (isEvent<T>) {
            field = complete() ? dynamic_cast<T*>(_event) : nullptr;
            if (!field && complete()) failEvent(typeid(T));
        }
    }

    template <class T> void fillInstance(T*& field) {
        if constexpr (!isEvent<T>) {
            field = complete() ? _injector.getInstance<std::remove_const_t<T>>() : nullptr;
            if (!field && complete()) failInstance(typeid(T));
        }
    }

    void failEvent(std::type_index wanted);
    void failInstance(std::type_index wanted);

    Injector& _injector;
    runtime::Event* _event;
    QString _failure;
};

} // namespace mvc
