/*
 * Sends HTTPS requests through Qt and hands over the answers from the frame clock. send() stores a
 * Pending under a new id and starts the reply, finished() turns the reply into an HttpResponse,
 * arrive() stores it, and deliver() runs the callback in a later frame. Dropping the subscription
 * from send() cancels the request up to that point. Signal and clock handlers hold the id, not the
 * entry, and look it up again because it may be gone.
 */
#include "net/HttpClient.h"

#include "net/internal/Logging.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrlQuery>

namespace net {

// One request from send() until it is delivered or cancelled. `reply` is set while Qt works on it
// and `response` once the answer is in; the two clock subscriptions end with the entry.
struct HttpClient::Pending {
    QPointer<QNetworkReply> reply;
    Callback done;
    double timeoutMs = 0;
    // Clock time of the start or of the last progress signal; the time-out is measured from here.
    double lastActivity = 0;
    bool sslFailed = false;
    bool timedOut = false;
    std::optional<HttpResponse> response;
    runtime::Subscription deadline;
    runtime::Subscription delivery;
};

namespace {

// A network-layer error (1-99) or a protocol breakdown means the answer did not arrive whole, even when a
// status line came; the other errors only echo an error status.
bool statusStands(QNetworkReply::NetworkError error) {
    return !(error >= 1 && error <= 99) && error != QNetworkReply::ProtocolFailure;
}

// Anything below 400 is Complete, so a redirect such as 302 reaches the caller as an ordinary
// answer.
HttpOutcome outcomeOfStatus(int status) {
    if (status >= 500) return HttpOutcome::ServerError;
    if (status >= 400) return HttpOutcome::ClientError;
    return HttpOutcome::Complete;
}

} // namespace

HttpClient::HttpClient(runtime::FrameClock& clock, Options options)
    : _clock(clock)
    , _options(std::move(options)) {
    // Qt must not follow redirects itself: send() checks only the address it is given, and a
    // followed redirect would skip that check.
    _network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient() {
    *_alive = false;
    // cancel() erases the entry it is given, so the loop ends, and no callback runs.
    while (!_pending.empty())
        cancel(_pending.begin()->first);
}

int HttpClient::arrivedCount() const {
    int count = 0;
    // Counts answers that wait for their frame: arrive() has stored them, but deliver() has not
    // run yet.
    for (const auto& [id, pending] : _pending)
        count += pending->response.has_value();
    return count;
}

// Query values may hold tokens, so only their names are shown: "?a=1&b=2" becomes "?a=…&b=…". User
// info and fragment are left out for the same reason.
QString HttpClient::loggableUrl(const QUrl& url) {
    QUrl shown = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment | QUrl::RemoveQuery);
    QString text = shown.toString();
    const QUrlQuery query(url);
    QStringList keys;
    for (const auto& item : query.queryItems())
        keys << item.first + QStringLiteral("=…");
    if (!keys.isEmpty()) text += QLatin1Char('?') + keys.join(QLatin1Char('&'));
    return text;
}

runtime::Subscription HttpClient::send(HttpRequest request, Callback done) {
    const quint64 id = _nextId++;
    auto pending = std::make_unique<Pending>();
    pending->done = std::move(done);
    pending->timeoutMs = request.timeoutMs > 0 ? request.timeoutMs : _options.timeoutMs;
    Pending& entry = *pending;
    _pending.emplace(id, std::move(pending));
    // The caller may keep the subscription longer than the client lives; the weak pointer has then
    // expired and cancel() is not called.
    std::weak_ptr<bool> alive = _alive;
    runtime::Subscription subscription([this, alive, id] {
        if (alive.lock()) cancel(id);
    });

    qCDebug(lcNet) << request.method.constData() << loggableUrl(request.url);
    if (request.url.scheme() != QLatin1String("https") || request.url.host().isEmpty()) {
        qCDebug(lcNet) << "refused: not an https address";
        // Goes through arrive() like a real answer, so the callback still comes in a later frame
        // and can be cancelled until then.
        arrive(id, {HttpOutcome::SecurityFailure, 0, {}, {}, QStringLiteral("not an https address"), false});
        return subscription;
    }

    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Added to the default certificates rather than replacing them, so hosts verified by those
    // still work.
    if (!_options.extraCaCertificates.isEmpty())
        ssl.setCaCertificates(ssl.caCertificates() + _options.extraCaCertificates);
    networkRequest.setSslConfiguration(ssl);

    QNetworkReply* reply = nullptr;
    // Qt's get() is called without a body, so a GET that has one goes out as a custom request. A
    // HEAD request's body is not sent.
    if (request.method == "GET" && request.body.isEmpty())
        reply = _network.get(networkRequest);
    else if (request.method == "HEAD")
        reply = _network.head(networkRequest);
    else
        reply = _network.sendCustomRequest(networkRequest, request.method, request.body);
    entry.reply = reply;

    // The errors are only noted. As nothing tells Qt to ignore them, it breaks the connection off,
    // and finished() then reads the flag. Using _context as receiver lets one disconnect drop all
    // of a reply's handlers.
    QObject::connect(reply, &QNetworkReply::sslErrors, &_context, [this, id](const QList<QSslError>& errors) {
        auto found = _pending.find(id);
        if (found == _pending.end()) return;
        found->second->sslFailed = true;
        for (const QSslError& error : errors)
            qCDebug(lcNet) << "TLS error:" << error.errorString();
    });
    const auto moved = [this, id] {
        if (auto found = _pending.find(id); found != _pending.end())
            found->second->lastActivity = _clock.now();
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, &_context, moved);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &_context, moved);
    QObject::connect(reply, &QNetworkReply::finished, &_context, [this, id] { finished(id); });
    entry.lastActivity = _clock.now();
    armDeadline(id, entry.timeoutMs);
    return subscription;
}

// Limits idle time, not total time. With a time-out of 30000 ms and the last bytes at 20000, the
// check at 30000 finds 10000 ms idle and arms again for 20000, so the request ends at 50000 if
// nothing more moves.
void HttpClient::armDeadline(quint64 id, double inMs) {
    _pending.at(id)->deadline = _clock.callLater(inMs, [this, id] {
        auto found = _pending.find(id);
        if (found == _pending.end()) return;
        Pending& pending = *found->second;
        // Bytes that moved in the meantime put the deadline off.
        const double idle = _clock.now() - pending.lastActivity;
        if (idle < pending.timeoutMs) return armDeadline(id, pending.timeoutMs - idle);
        qCDebug(lcNet) << "timed out after" << pending.timeoutMs << "ms";
        // Set before abort(), which makes the reply emit its finished signal; finished() needs the
        // flag to tell a time-out from other failures.
        pending.timedOut = true;
        if (QNetworkReply* reply = pending.reply) reply->abort();
    });
}

void HttpClient::finished(quint64 id) {
    auto found = _pending.find(id);
    if (found == _pending.end()) return;
    Pending& pending = *found->second;
    QNetworkReply* reply = pending.reply;
    if (!reply) return;
    // Cleared so that a later cancel() leaves this reply alone. It is deleted later because its
    // own signal may still be running.
    pending.reply.clear();
    reply->deleteLater();
    QObject::disconnect(reply, nullptr, &_context, nullptr);

    HttpResponse response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // Zero means that no status line came.
    response.status = status.isValid() ? status.toInt() : 0;
    response.headers = reply->rawHeaderPairs();
    if (reply->isOpen()) response.body = reply->readAll();
    response.timedOut = pending.timedOut;
    // A status counts only if the answer came whole. A 404 sets a Qt error of 203 and stands as
    // ClientError; a 200 whose connection was closed early has error 2 and becomes a
    // TransportFailure.
    if (status.isValid() && statusStands(error) && !pending.timedOut) {
        response.outcome = outcomeOfStatus(response.status);
        if (!response.complete()) response.error = QStringLiteral("HTTP status %1").arg(response.status);
    } else if (pending.timedOut) {
        response.outcome = HttpOutcome::TransportFailure;
        response.error = QStringLiteral("timed out");
    } else if (pending.sslFailed || error == QNetworkReply::SslHandshakeFailedError) {
        response.outcome = HttpOutcome::SecurityFailure;
        response.error = reply->errorString();
    } else {
        response.outcome = HttpOutcome::TransportFailure;
        response.error = reply->errorString();
    }
    qCDebug(lcNet) << "answer:" << outcomeName(response.outcome) << response.status << response.body.size()
                   << "bytes";
    arrive(id, std::move(response));
}

// The entry must still exist. Dropping the deadline keeps it from firing while the answer waits
// for its frame.
void HttpClient::arrive(quint64 id, HttpResponse response) {
    Pending& pending = *_pending.at(id);
    pending.deadline.reset();
    pending.response = std::move(response);
    pending.delivery = _clock.callLater(0, [this, id] { deliver(id); });
}

void HttpClient::deliver(quint64 id) {
    auto found = _pending.find(id);
    if (found == _pending.end()) return;
    // Taken out of the table first, so a cancel() from inside the callback finds nothing, while
    // the local keeps the callback and the response alive.
    std::unique_ptr<Pending> pending = std::move(found->second);
    _pending.erase(found);
    // The callback may send again, or drop the client itself.
    if (pending->done) pending->done(*pending->response);
}

void HttpClient::cancel(quint64 id) {
    auto found = _pending.find(id);
    if (found == _pending.end()) return;
    std::unique_ptr<Pending> pending = std::move(found->second);
    _pending.erase(found);
    if (QNetworkReply* reply = pending->reply) {
        // Disconnected first because abort() emits finished. If the answer has already arrived,
        // there is no reply left, and dropping the entry cancels its delivery.
        QObject::disconnect(reply, nullptr, &_context, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace net
