#pragma once

#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "runtime/FrameClock.h"
#include "runtime/Subscription.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>

#include <functional>
#include <map>
#include <memory>

namespace net {

struct HttpClientOptions {
    double timeoutMs = 30000;
    // Trusted besides the system's CAs (tests: the loopback CA; the app: none).
    QList<QSslCertificate> extraCaCertificates;
};

// HTTPS requests on QNetworkAccessManager, answered on the frame loop: a request's callback runs once, in a
// later frame of the clock, never inside the call that sent it. Peers are always verified, against the
// system's CAs and any extra ones given; no TLS error is ever ignored, and an address that is not https is
// refused as a security failure without being sent. Redirects are not followed (a 3xx is an answer).
// Each request has a transfer time-out on the frame clock, restarted whenever bytes move.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    using Options = HttpClientOptions;

    explicit HttpClient(runtime::FrameClock& clock, Options options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sends at once. Resetting the subscription abandons the request: it is aborted and `done` never runs.
    [[nodiscard]] runtime::Subscription send(HttpRequest request, Callback done);

    // Requests sent whose callback has not run yet.
    int pendingCount() const { return static_cast<int>(_pending.size()); }
    // Of those, the ones whose answer is in and waits for the next frame.
    int arrivedCount() const;

    // An address fit for a debug line: no user, no fragment, query values left out.
    static QString loggableUrl(const QUrl& url);

private:
    struct Pending;
    void armDeadline(quint64 id, double inMs);
    void finished(quint64 id);
    void arrive(quint64 id, HttpResponse response);
    void deliver(quint64 id);
    void cancel(quint64 id);

    runtime::FrameClock& _clock;
    Options _options;
    QNetworkAccessManager _network;
    QObject _context;
    std::map<quint64, std::unique_ptr<Pending>> _pending;
    quint64 _nextId = 1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace net
