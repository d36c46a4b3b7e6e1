#pragma once

#include "EventAbstract.h"

namespace vorlix {

// A photo from the gallery or the camera ("IMAGE_LOADED", payload the service's VOChooseImage), or a cancel.
class EventServiceChooseImage : public EventAbstract {
public:
    static inline const QString IMAGE_LOADED = QStringLiteral("IMAGE_LOADED");
    static inline const QString CANCEL = QStringLiteral("CANCEL");
    using EventAbstract::EventAbstract;
};

} // namespace vorlix
