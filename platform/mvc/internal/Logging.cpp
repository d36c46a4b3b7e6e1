/*
 * Defines the mvc logging category and makes type names readable, falling back to the raw name
 * when demangling fails.
 */
#include "mvc/internal/Logging.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace mvc {

Q_LOGGING_CATEGORY(lcMvc, "vorlix.mvc")

QString typeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : type.name());
}

} // namespace mvc
