#pragma once

#include "runtime/Event.h"

namespace vorlix {

// Notices of the start screen and of Main, on the object itself; they do not bubble.
class EventViewMain : public runtime::Event {
public:
    static inline const QString CHOOSE_IMAGE = QStringLiteral("CHOOSE_IMAGE");
    static inline const QString SNAP_IMAGE = QStringLiteral("SNAP_IMAGE");
    static inline const QString NETWORK_AVAILABLE = QStringLiteral("NETWORK_AVAILABLE");
    static inline const QString CLOSE_APP_POPUP = QStringLiteral("CLOSE_APP_POPUP");
    static inline const QString RETURN_BUTTON_PRESSED = QStringLiteral("RETURN_BUTTON_PRESSED");
    explicit EventViewMain(const QString& type, std::any data = {}) : Event(type, false, std::move(data)) {}
};

} // namespace vorlix
