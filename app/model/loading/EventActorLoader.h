#pragma once

#include "runtime/EventOf.h"

#include <memory>

namespace vorlix {

// Shows ("LOADING_STARTED") and hides ("LOADING_FINISHED") the busy overlay; not counted.
class EventActorLoader : public runtime::EventOf<runtime::Event> {
public:
    static inline const QString LOADING_STARTED = QStringLiteral("LOADING_STARTED");
    static inline const QString LOADING_FINISHED = QStringLiteral("LOADING_FINISHED");

    using EventOf::EventOf;
    std::unique_ptr<EventActorLoader> clone() const {
        return std::unique_ptr<EventActorLoader>(new EventActorLoader(type(), bubbles(), data()));
    }
};

} // namespace vorlix
