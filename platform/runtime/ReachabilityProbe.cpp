/*
 * Sends a HEAD request to one address at regular intervals and tells listeners when its
 * reachability changes. start runs the first tick at once; each tick books the next and sends a
 * request unless one is still pending. Every request ends in the reply's finished handler, also
 * when the deadline aborts it, and finish compares the result with the last one.
 */
#include "runtime/ReachabilityProbe.h"

#include "runtime/EventDispatcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace runtime {

// Without a given network manager the probe creates and owns one; a given one stays the caller's
// and, like the clock, must outlive the probe.
ReachabilityProbe::ReachabilityProbe(FrameClock& clock, QUrl target, double intervalMs, double timeoutMs,
                                     QNetworkAccessManager* network)
    : _clock(clock)
    , _target(std::move(target))
    , _interval(intervalMs)
    , _timeout(timeoutMs)
    , _ownNetwork(network ? nullptr : std::make_unique<QNetworkAccessManager>())
    , _network(network ? network : _ownNetwork.get()) {}

ReachabilityProbe::~ReachabilityProbe() {
    _nextTick.reset();
    _deadline.reset();
    if (QNetworkReply* reply = _reply) {
        // abort emits finished, so the handler is disconnected first; otherwise it would notify
        // listeners from an object being destroyed.
        QObject::disconnect(reply, nullptr, &_context, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

Subscription ReachabilityProbe::onStatus(std::function<void(bool)> listener) {
    return _status.connect(std::move(listener));
}

void ReachabilityProbe::start() {
    if (_running) return;
    _running = true;
    qCDebug(lcRuntime) << "reachability probe of" << _target.toString(QUrl::RemoveUserInfo) << "every"
                       << _interval << "ms";
    tick();
}

void ReachabilityProbe::tick() {
    // Booked before the pending test, so a slow reply skips rounds without ending the rhythm: with
    // an interval of 1000 and a timeout of 2500, the ticks at 1000 and 2000 send nothing and the
    // one at 3000 probes again.
    _nextTick = _clock.callLater(_interval, [this] { tick(); });
    if (_reply) return;
    probe();
}

void ReachabilityProbe::probe() {
    QNetworkRequest request(_target);
    // A redirect is itself an answer and is not followed. The cache is bypassed because a stored
    // reply would look like a reachable server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = _network->head(request);
    _reply = reply;
    QObject::connect(reply, &QNetworkReply::finished, &_context, [this, reply] {
        // Any HTTP status counts as reachable, even 404 or 500; what matters is that a server
        // answered.
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        const QString reason = _timedOut ? QStringLiteral("no answer in time") : reply->errorString();
        reply->deleteLater();
        finish(answered, reason);
    });
    _timedOut = false;
    _deadline = _clock.callLater(_timeout, [this, reply] {
        _timedOut = true;
        // Aborting emits finished, so a timeout takes the same path as any other ending, with
        // _timedOut supplying the reason.
        reply->abort();
    });
}

void ReachabilityProbe::finish(bool reachable, const QString& reason) {
    // The reply is only deleted later, so the pointer is cleared by hand; otherwise a tick could
    // still take it for pending.
    _reply.clear();
    _deadline.reset();
    // The first result always counts as a change. After that only differences do: reachable,
    // reachable, unreachable gives two notices.
    const bool changed = !_reported || reachable != _available;
    _reported = true;
    _available = reachable;
    if (!changed) return;
    // A line per change: offline, the probe fails every interval.
    if (reachable)
        qCDebug(lcRuntime) << "reachability probe: reachable";
    else
        qCDebug(lcRuntime) << "reachability probe: unreachable," << reason;
    _status.notify(reachable);
}

} // namespace runtime
