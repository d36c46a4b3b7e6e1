/*
 * Names outcomes for debug lines and looks up response headers.
 */
#include "net/HttpResponse.h"

namespace net {

const char* outcomeName(HttpOutcome outcome) {
    switch (outcome) {
    case HttpOutcome::Complete:
        return "complete";
    case HttpOutcome::ClientError:
        return "client error";
    case HttpOutcome::ServerError:
        return "server error";
    case HttpOutcome::TransportFailure:
        return "transport failure";
    case HttpOutcome::SecurityFailure:
        return "security failure";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one is left out.
    return "?";
}

QByteArray HttpResponse::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

} // namespace net
