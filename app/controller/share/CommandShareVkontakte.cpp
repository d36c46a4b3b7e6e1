/*
 * Refreshes the service's network flag from the model, then shares the stored card; the order
 * matters.
 */
#include "controller/share/CommandShareVkontakte.h"

namespace vorlix {

void CommandShareVkontakte::execute() {
    service->isNetworkAvailable(model->networkAvailable());
    service->share(model->savedImage());
}

} // namespace vorlix
