/*
 * Passes the model's stored card to the native share service, without a network flag.
 */
#include "controller/share/CommandShareNative.h"

namespace vorlix {

void CommandShareNative::execute() {
    service->share(model->savedImage());
}

} // namespace vorlix
