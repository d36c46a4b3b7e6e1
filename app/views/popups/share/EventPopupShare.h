#pragma once

#include "runtime/EventOf.h"

namespace vorlix {

// Sent by the share chooser on itself: the user's choice, or CLOSE for a touch away from the buttons.
class EventPopupShare : public runtime::EventOf<runtime::Event> {
public:
    static inline const QString SHARE_INSTAGRAM = QStringLiteral("SHARE_INSTAGRAM");
    static inline const QString SHARE_VKONTAKTE = QStringLiteral("SHARE_VKONTAKTE");
    static inline const QString SHARE_FACEBOOK = QStringLiteral("SHARE_FACEBOOK");
    static inline const QString SHARE_TWITTER = QStringLiteral("SHARE_TWITTER");
    static inline const QString CLOSE = QStringLiteral("CLOSE");

    using EventOf::EventOf;
};

} // namespace vorlix
