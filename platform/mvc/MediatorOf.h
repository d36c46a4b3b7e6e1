#pragma once

#include "mvc/Mediator.h"

namespace mvc {

// A mediator with a typed view accessor; the map only gives it views of class V or derived.
template <class V> class MediatorOf : public Mediator {
public:
    using ViewType = V;

    V* view() const { return static_cast<V*>(viewComponent()); }
};

} // namespace mvc
