/*
 * Logs that the model was made; its members start from their defaults.
 */
#include "model/Model.h"

#include "common/Log.h"

namespace vorlix {

Model::Model() {
    qCDebug(lcVorlix) << "Model initialized";
}

} // namespace vorlix
