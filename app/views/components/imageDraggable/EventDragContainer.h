#pragma once

#include "runtime/Event.h"

namespace vorlix {

// A sticker's notices, sent on the sticker itself, bubbling up to the sticker layer.
// SELECT carries the sticker as DragContainer*; REMOVE carries nothing.
class EventDragContainer : public runtime::Event {
public:
    static inline const QString SELECT = QStringLiteral("SELECT");
    static inline const QString REMOVE = QStringLiteral("REMOVE");

    explicit EventDragContainer(const QString& type, bool bubbles = false, std::any data = {})
        : Event(type, bubbles, std::move(data)) {}
};

} // namespace vorlix
