/*
 * Stores the event's card image in the model, where the share commands read it; without a payload
 * the old card stays.
 */
#include "controller/CommandRefreshImage.h"

#include "services/chooseImage/VOSaveImage.h"

namespace vorlix {

void CommandRefreshImage::execute() {
    if (auto card = event->payload<std::shared_ptr<VOSaveImage>>()) model->savedImage(card->image());
}

} // namespace vorlix
