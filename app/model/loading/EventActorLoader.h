#pragma once

#include "runtime/Event.h"

#include <memory>

namespace vorlix {

// Shows ("LOADING_STARTED") and hides ("LOADING_FINISHED") the busy overlay; not counted.
class EventActorLoader : public runtime::Event {
public:
    static inline const QString LOADING_STARTED = QStringLiteral("LOADING_STARTED");
    static inline const QString LOADING_FINISHED = QStringLiteral("LOADING_FINISHED");

    explicit EventActorLoader(const QString& type, std::any data = {}) : Event(type, false, std::move(data)) {}
    std::unique_ptr<EventActorLoader> clone() const { return std::make_unique<EventActorLoader>(type(), data()); }
};

} // namespace vorlix
