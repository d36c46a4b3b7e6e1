/*
 * Declares the codec's logging category for the files that log to it.
 */
#pragma once

#include <QLoggingCategory>

namespace codec {

Q_DECLARE_LOGGING_CATEGORY(lcCodec)

} // namespace codec
