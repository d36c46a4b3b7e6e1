#pragma once

#include "runtime/EventOf.h"

namespace vorlix {

// Sent by a popup on itself when its OK button is triggered.
class EventPopupAbstract : public runtime::EventOf<runtime::Event> {
public:
    static inline const QString OK = QStringLiteral("OK");

    using EventOf::EventOf;
};

} // namespace vorlix
