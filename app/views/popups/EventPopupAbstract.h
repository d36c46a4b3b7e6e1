#pragma once

#include "runtime/Event.h"

namespace vorlix {

// Sent by a popup on itself when its OK button is triggered.
class EventPopupAbstract : public runtime::Event {
public:
    static inline const QString OK = QStringLiteral("OK");

    explicit EventPopupAbstract(const QString& type, bool bubbles = false, std::any data = {})
        : Event(type, bubbles, std::move(data)) {}
};

} // namespace vorlix
