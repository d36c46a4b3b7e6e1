#pragma once

#include "EventAbstract.h"
#include "runtime/EventOf.h"

#include <memory>

namespace vorlix {

// Notices of the start screen and of Main, on the object itself; they do not bubble. "NETWORK_AVAILABLE"
// carries the probe's status. Main's notices go on to the bus under EventAbstract's own strings.
class EventViewMain : public runtime::EventOf<runtime::Event, std::shared_ptr<NetworkStatus>> {
public:
    static inline const QString CHOOSE_IMAGE = QStringLiteral("CHOOSE_IMAGE");
    static inline const QString SNAP_IMAGE = QStringLiteral("SNAP_IMAGE");
    static inline const QString& NETWORK_AVAILABLE = EventAbstract::NETWORK_AVAILABLE;
    static inline const QString& CLOSE_APP_POPUP = EventAbstract::CLOSE_APP_POPUP;
    static inline const QString& RETURN_BUTTON_PRESSED = EventAbstract::RETURN_BUTTON_PRESSED;
    using EventOf::EventOf;
};

} // namespace vorlix
