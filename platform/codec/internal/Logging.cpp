/*
 * Defines the category through which the codec's messages are logged.
 */
#include "codec/internal/Logging.h"

namespace codec {

Q_LOGGING_CATEGORY(lcCodec, "vorlix.codec")

} // namespace codec
