/*
 * Declares the event type, with its one name, that ServiceSnapPhoto dispatches from onCancel().
 */
#pragma once

#include "EventAbstract.h"

namespace vorlix {

// A cancelled capture.
class EventServiceSnapPhoto : public runtime::EventOf<EventAbstract> {
public:
    static inline const QString CANCEL = QStringLiteral("CANCEL");
    using EventOf::EventOf;
};

} // namespace vorlix
