/*
 * Delegates to the camera service and takes no result from the call.
 */
#include "controller/CommandSnapImage.h"

namespace vorlix {

void CommandSnapImage::execute() {
    service->snapPhoto();
}

} // namespace vorlix
