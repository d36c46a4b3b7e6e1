#pragma once

#include "EventAbstract.h"

namespace vorlix {

// A cancelled capture.
class EventServiceSnapPhoto : public EventAbstract {
public:
    static inline const QString CANCEL = QStringLiteral("CANCEL");
    using EventAbstract::EventAbstract;
};

} // namespace vorlix
