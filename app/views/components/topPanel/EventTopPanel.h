#pragma once

#include "runtime/Event.h"

namespace vorlix {

// The tool bar's requests, sent on the tool bar itself; they do not bubble.
// CATEGORY_CHANGED carries the chosen category as std::shared_ptr<VOCategories>.
class EventTopPanel : public runtime::Event {
public:
    static inline const QString ROTATE_LEFT = QStringLiteral("ROTATE_LEFT");
    static inline const QString ROTATE_RIGHT = QStringLiteral("ROTATE_RIGHT");
    static inline const QString REMOVE_IMAGE = QStringLiteral("REMOVE_IMAGE");
    static inline const QString SHARE = QStringLiteral("SHARE");
    static inline const QString CATEGORY_CHANGED = QStringLiteral("CATEGORY_CHANGED");

    explicit EventTopPanel(const QString& type, std::any data = {})
        : Event(type, false, std::move(data)) {}
};

} // namespace vorlix
