#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace net {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// How a request ended: an answer of 2xx or 3xx with its body, an error status, or no answer at all.
enum class HttpOutcome {
    Complete,         // status 100-399, the body arrived whole
    ClientError,      // status 400-499
    ServerError,      // status 500 and above
    TransportFailure, // refused, reset, broken off, timed out
    SecurityFailure,  // TLS: the peer could not be verified, or no TLS at all
};

const char* outcomeName(HttpOutcome outcome);

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::TransportFailure;
    int status = 0; // 0 when no HTTP answer came
    Headers headers;
    QByteArray body;
    QString error; // why it failed, for debug lines; empty on completion
    bool timedOut = false;

    bool complete() const { return outcome == HttpOutcome::Complete; }
    // The first header of that name (case-insensitive), or empty.
    QByteArray header(const QByteArray& name) const;
};

} // namespace net
