/*
 * Passes the request straight on to the injected service.
 */
#include "controller/CommandChooseImage.h"

namespace vorlix {

void CommandChooseImage::execute() {
    service->chooseImage();
}

} // namespace vorlix
