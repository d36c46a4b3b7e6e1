#pragma once

#include "runtime/EventOf.h"

#include <memory>

namespace vorlix {

class VOCategories;

// The tool bar's requests, sent on the tool bar itself; they do not bubble.
// CATEGORY_CHANGED carries the chosen category.
class EventTopPanel : public runtime::EventOf<runtime::Event, std::shared_ptr<VOCategories>> {
public:
    static inline const QString ROTATE_LEFT = QStringLiteral("ROTATE_LEFT");
    static inline const QString ROTATE_RIGHT = QStringLiteral("ROTATE_RIGHT");
    static inline const QString REMOVE_IMAGE = QStringLiteral("REMOVE_IMAGE");
    static inline const QString SHARE = QStringLiteral("SHARE");
    static inline const QString CATEGORY_CHANGED = QStringLiteral("CATEGORY_CHANGED");

    using EventOf::EventOf;
};

} // namespace vorlix
