/*
 * Defines the logging category that switches the app's debug lines.
 */
#include "common/Log.h"

Q_LOGGING_CATEGORY(lcVorlix, "vorlix.app")
