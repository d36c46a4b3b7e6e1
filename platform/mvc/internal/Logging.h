#pragma once

#include <QLoggingCategory>
#include <QString>

#include <typeindex>

namespace mvc {

Q_DECLARE_LOGGING_CATEGORY(lcMvc)

// A readable class name for debug lines.
QString typeName(std::type_index type);

} // namespace mvc
