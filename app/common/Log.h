#pragma once

#include <QLoggingCategory>

// The app's own debug lines.
Q_DECLARE_LOGGING_CATEGORY(lcVorlix)
