/*
 * Shares the card last stored in the model; no network flag is passed along.
 */
#include "controller/share/CommandShareInstagram.h"

namespace vorlix {

void CommandShareInstagram::execute() {
    service->share(model->savedImage());
}

} // namespace vorlix
