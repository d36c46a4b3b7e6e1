/*
 * Hands the event's card to the gallery service, which finishes the save later; without a payload
 * nothing is saved.
 */
#include "controller/CommandSaveImage.h"

#include "services/chooseImage/VOSaveImage.h"

namespace vorlix {

void CommandSaveImage::execute() {
    if (auto card = event->payload<std::shared_ptr<VOSaveImage>>()) service->saveImage(card->image());
}

} // namespace vorlix
