/*
 * Hands over the current network flag first, so that share() runs with it already set.
 */
#include "controller/share/CommandShareFacebook.h"

namespace vorlix {

void CommandShareFacebook::execute() {
    service->isNetworkAvailable(model->networkAvailable());
    service->share(model->savedImage());
}

} // namespace vorlix
