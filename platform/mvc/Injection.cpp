/*
 * Words the reason a field could not be filled; complete() tests for an empty text, so setting it
 * also keeps later fields from being filled.
 */
#include "mvc/Injection.h"

#include "mvc/internal/Logging.h"

namespace mvc {

void Injection::failEvent(std::type_index wanted) {
    if (!_event)
        _failure = QStringLiteral("no event for a field of class %1").arg(typeName(wanted));
    else
        _failure = QStringLiteral("event \"%1\" is a %2, not a %3")
                       .arg(_event->type(), typeName(typeid(*_event)), typeName(wanted));
}

void Injection::failInstance(std::type_index wanted) {
    _failure = QStringLiteral("no instance of %1").arg(typeName(wanted));
}

} // namespace mvc
