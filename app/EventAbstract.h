#pragma once

#include "runtime/EventOf.h"

#include <memory>

namespace vorlix {

class VOError;

// Payload of "NETWORK_AVAILABLE".
struct NetworkStatus {
    bool available = false;
};

// The general bus event: a type and an optional payload, a VOError for "ERROR" and the network status for
// "NETWORK_AVAILABLE".
class EventAbstract
    : public runtime::EventOf<runtime::Event, std::shared_ptr<VOError>, std::shared_ptr<NetworkStatus>> {
public:
    static inline const QString ERROR = QStringLiteral("ERROR");
    static inline const QString NETWORK_AVAILABLE = QStringLiteral("NETWORK_AVAILABLE");
    static inline const QString CLOSE_APP_POPUP = QStringLiteral("CLOSE_APP_POPUP");
    static inline const QString RETURN_BUTTON_PRESSED = QStringLiteral("RETURN_BUTTON_PRESSED");

    using EventOf::EventOf;
};

} // namespace vorlix
