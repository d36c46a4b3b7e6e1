#pragma once

#include "runtime/Event.h"

namespace vorlix {

// The editor's requests, sent on the editor itself; they do not bubble. REFRESH_IMAGE and SAVE_IMAGE carry
// the editor's std::shared_ptr<VOSaveImage>; the others carry nothing.
class EventViewCreateVorlix : public runtime::Event {
public:
    static inline const QString GET_IMAGE = QStringLiteral("GET_IMAGE");
    static inline const QString REFRESH_IMAGE = QStringLiteral("REFRESH_IMAGE");
    static inline const QString SAVE_IMAGE = QStringLiteral("SAVE_IMAGE");
    static inline const QString SHARE = QStringLiteral("SHARE");
    static inline const QString BACK = QStringLiteral("BACK");

    explicit EventViewCreateVorlix(const QString& type, std::any data = {})
        : Event(type, false, std::move(data)) {}
};

} // namespace vorlix
