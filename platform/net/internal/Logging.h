/*
 * Declares the logging category that the net sources write debug lines to.
 */
#pragma once

#include <QLoggingCategory>

namespace net {

Q_DECLARE_LOGGING_CATEGORY(lcNet)

} // namespace net
