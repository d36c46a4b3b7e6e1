/*
 * Answers a request for the photo by handing the stored image to the event's callback; without a
 * record, image or callback nothing happens.
 */
#include "controller/CommandGetImageFullFieldRequest.h"

namespace vorlix {

void CommandGetImageFullFieldRequest::execute() {
    const auto record = model->originalBitmap();
    if (record && record->image() && event->reqFunction()) event->reqFunction()(record->image());
}

} // namespace vorlix
