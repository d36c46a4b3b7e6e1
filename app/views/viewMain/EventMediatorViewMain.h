#pragma once

#include "runtime/EventOf.h"

namespace vorlix {

// The start screen's requests on the bus.
class EventMediatorViewMain : public runtime::EventOf<runtime::Event> {
public:
    static inline const QString CHOOSE_IMAGE = QStringLiteral("CHOOSE_IMAGE");
    static inline const QString SNAP_IMAGE = QStringLiteral("SNAP_IMAGE");
    using EventOf::EventOf;
};

} // namespace vorlix
