#include "net/internal/Logging.h"

namespace net {

Q_LOGGING_CATEGORY(lcNet, "vorlix.net")

} // namespace net
