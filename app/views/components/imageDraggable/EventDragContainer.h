#pragma once

#include "runtime/EventOf.h"

namespace vorlix {

class DragContainer;

// A sticker's notices, sent on the sticker itself, bubbling up to the sticker layer.
// SELECT carries the sticker; REMOVE carries nothing.
class EventDragContainer : public runtime::EventOf<runtime::Event, DragContainer*> {
public:
    static inline const QString SELECT = QStringLiteral("SELECT");
    static inline const QString REMOVE = QStringLiteral("REMOVE");

    using EventOf::EventOf;
};

} // namespace vorlix
