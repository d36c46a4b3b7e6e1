#pragma once

#include "runtime/EventOf.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"

#include <memory>

namespace vorlix {

class VOSaveImage;

// The editor's requests, sent on the editor itself; they do not bubble. REFRESH_IMAGE and SAVE_IMAGE carry
// the editor's card; the others carry nothing. Its types are its mediator's bus types, which relays each
// under the same string.
class EventViewCreateVorlix : public runtime::EventOf<runtime::Event, std::shared_ptr<VOSaveImage>> {
public:
    static inline const QString& GET_IMAGE = EventMediatorViewCreateVorlix::GET_IMAGE;
    static inline const QString& REFRESH_IMAGE = EventMediatorViewCreateVorlix::REFRESH_IMAGE;
    static inline const QString& SAVE_IMAGE = EventMediatorViewCreateVorlix::SAVE_IMAGE;
    static inline const QString& SHARE = EventMediatorViewCreateVorlix::SHARE;
    static inline const QString& BACK = EventMediatorViewCreateVorlix::BACK;

    using EventOf::EventOf;
};

} // namespace vorlix
