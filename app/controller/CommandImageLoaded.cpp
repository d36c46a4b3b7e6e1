/*
 * Stores the event's photo record in the model; a null payload replaces the old record too.
 */
#include "controller/CommandImageLoaded.h"

namespace vorlix {

void CommandImageLoaded::execute() {
    model->originalBitmap(event->payload<std::shared_ptr<VOChooseImage>>());
}

} // namespace vorlix
