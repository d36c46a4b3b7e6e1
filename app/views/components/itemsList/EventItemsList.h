#pragma once

#include "runtime/EventOf.h"

#include <memory>

namespace vorlix {

class VOImageList;

// The drawer's notice, sent on the drawer itself; it does not bubble.
// SELECTED_IMAGE carries the tapped sticker.
class EventItemsList : public runtime::EventOf<runtime::Event, std::shared_ptr<VOImageList>> {
public:
    static inline const QString SELECTED_IMAGE = QStringLiteral("SELECTED_IMAGE");

    using EventOf::EventOf;
};

} // namespace vorlix
