/*
 * Reports a payload read as the wrong type, naming both types; where qFatal is compiled out it
 * returns, and dataAs() then yields a default T.
 */
#include "runtime/Event.h"

#include "runtime/EventDispatcher.h"

#include <cstdlib>

namespace runtime {

void Event::payloadMismatch(const std::type_info& wanted) const {
    qCCritical(lcRuntime).noquote() << "event" << _type << "carries a" << _data.type().name() << "and not a"
                                    << wanted.name();
#ifndef NDEBUG
    qFatal("event payload of the wrong type");
#endif
}

} // namespace runtime
