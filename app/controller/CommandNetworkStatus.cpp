/*
 * Copies the reported reachability into the model; an event without a status leaves the flag
 * unchanged.
 */
#include "controller/CommandNetworkStatus.h"

namespace vorlix {

void CommandNetworkStatus::execute() {
    if (auto status = event->payload<std::shared_ptr<NetworkStatus>>())
        model->networkAvailable(status->available);
}

} // namespace vorlix
