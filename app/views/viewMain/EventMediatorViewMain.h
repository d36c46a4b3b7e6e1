#pragma once

#include "runtime/Event.h"

namespace vorlix {

// The start screen's requests on the bus.
class EventMediatorViewMain : public runtime::Event {
public:
    static inline const QString CHOOSE_IMAGE = QStringLiteral("CHOOSE_IMAGE");
    static inline const QString SNAP_IMAGE = QStringLiteral("SNAP_IMAGE");
    explicit EventMediatorViewMain(const QString& type, std::any data = {}) : Event(type, false, std::move(data)) {}
};

} // namespace vorlix
