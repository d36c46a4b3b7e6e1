#pragma once

#include "runtime/EventOf.h"

namespace vorlix {

// The user's choice in the share chooser.
class EventManagerPopup : public runtime::EventOf<runtime::Event> {
public:
    static inline const QString SHARE_FACEBOOK = QStringLiteral("SHARE_FACEBOOK");
    static inline const QString SHARE_TWITTER = QStringLiteral("SHARE_TWITTER");
    static inline const QString SHARE_VKONTAKTE = QStringLiteral("SHARE_VKONTAKTE");
    static inline const QString SHARE_INSTAGRAM = QStringLiteral("SHARE_INSTAGRAM");
    static inline const QString SHARE_NATIVE = QStringLiteral("SHARE_NATIVE"); // mapped, never sent
    using EventOf::EventOf;
};

} // namespace vorlix
