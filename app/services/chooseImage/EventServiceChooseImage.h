#pragma once

#include "EventAbstract.h"

#include <memory>

namespace vorlix {

class VOChooseImage;

// A photo from the gallery or the camera ("IMAGE_LOADED", payload the service's VOChooseImage), or a cancel.
class EventServiceChooseImage : public runtime::EventOf<EventAbstract, std::shared_ptr<VOChooseImage>> {
public:
    static inline const QString IMAGE_LOADED = QStringLiteral("IMAGE_LOADED");
    static inline const QString CANCEL = QStringLiteral("CANCEL");
    using EventOf::EventOf;
};

} // namespace vorlix
