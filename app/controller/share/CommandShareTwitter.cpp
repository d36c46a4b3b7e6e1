/*
 * Sets the service's network flag from the model before sharing, so share() starts with the
 * current value.
 */
#include "controller/share/CommandShareTwitter.h"

namespace vorlix {

void CommandShareTwitter::execute() {
    service->isNetworkAvailable(model->networkAvailable());
    service->share(model->savedImage());
}

} // namespace vorlix
