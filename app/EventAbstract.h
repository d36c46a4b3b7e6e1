#pragma once

#include "runtime/Event.h"

namespace vorlix {

// The general bus event: a type and an optional payload.
class EventAbstract : public runtime::Event {
public:
    static inline const QString ERROR = QStringLiteral("ERROR");
    static inline const QString NETWORK_AVAILABLE = QStringLiteral("NETWORK_AVAILABLE");
    static inline const QString CLOSE_APP_POPUP = QStringLiteral("CLOSE_APP_POPUP");
    static inline const QString RETURN_BUTTON_PRESSED = QStringLiteral("RETURN_BUTTON_PRESSED");

    explicit EventAbstract(const QString& type, std::any data = {}) : Event(type, false, std::move(data)) {}
};

// Payload of "NETWORK_AVAILABLE".
struct NetworkStatus {
    bool available = false;
};

} // namespace vorlix
