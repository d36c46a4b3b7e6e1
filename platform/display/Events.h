#pragma once

#include <QString>

namespace display {

// Type strings of the display framework's own notices.
struct Events {
    static inline const QString ADDED = QStringLiteral("added");                 // bubbles
    static inline const QString REMOVED = QStringLiteral("removed");             // bubbles
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage"); // each object of the subtree
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
    static inline const QString TOUCH = QStringLiteral("touch");
    static inline const QString TRIGGERED = QStringLiteral("triggered");
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString RESIZE = QStringLiteral("resize");
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString CLOSE = QStringLiteral("close");
    // Sent by an object on itself to go back into the Holder that keeps it off the tree.
    static inline const QString TAKE_BACK = QStringLiteral("takeBack");
    // The mouse wheel, from the object under the mouse, bubbling; data: QPointF, stage pixels, + away from
    // the user.
    static inline const QString WHEEL = QStringLiteral("wheel");
};

} // namespace display
