#pragma once

#include "runtime/Event.h"

namespace vorlix {

// The drawer's notice, sent on the drawer itself; it does not bubble.
// SELECTED_IMAGE carries the tapped sticker as std::shared_ptr<VOImageList>.
class EventItemsList : public runtime::Event {
public:
    static inline const QString SELECTED_IMAGE = QStringLiteral("SELECTED_IMAGE");

    explicit EventItemsList(const QString& type, std::any data = {})
        : Event(type, false, std::move(data)) {}
};

} // namespace vorlix
