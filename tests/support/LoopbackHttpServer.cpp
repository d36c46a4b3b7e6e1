/*
 * Accepts loopback connections, cuts their bytes into whole requests, records these and writes
 * back replies. accept() gives each socket its own buffer and read callback, takeRequest() pulls
 * requests off that buffer, and respond() picks the reply from the handler, the queue or the
 * default, in that order. All of this runs in Qt signal callbacks, so nothing is answered unless
 * the owning thread runs its event loop.
 */
#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QTcpSocket>

#include <memory>

namespace support {

namespace {

QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        // Codes not listed still get a complete status line.
        return "Status";
    }
}

// Takes one whole request off the front of `buffer`, if one is there.
bool takeRequest(QByteArray& buffer, LoopbackHttpServer::Request& request) {
    // Nothing is removed until the whole request has arrived: without the blank line, or with a
    // short body, the buffer stays as it is and the next read parses it again from the start.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // Splitting at '\n' leaves a '\r' at the end, which trimmed() takes off. "GET /a?b=1 HTTP/1.1"
    // gives the method "GET" and the target "/a?b=1"; value() gives an empty array where a word is
    // missing.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request = {};
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    // Stays 0 without a Content-Length header, so such a request ends at its blank line.
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0) continue;
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("content-length", Qt::CaseInsensitive) == 0) length = value.toLongLong();
    }
    const qsizetype bodyStart = headerEnd + 4;
    if (buffer.size() < bodyStart + length) return false;
    request.body = buffer.mid(bodyStart, length);
    // Bytes after the body stay as the start of the next request. With headerEnd 50 and length 10,
    // the body is bytes 54 to 63 and 64 bytes are removed.
    buffer.remove(0, bodyStart + length);
    return true;
}

QByteArray readCertFile(const char* name) {
    QFile file(QStringLiteral(VORLIX_TEST_CERTS_DIR "/") + QLatin1String(name));
    // qFatal() ends the program, so a missing certificate shows here and not later as a failed
    // handshake.
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read test certificate %s", name);
    return file.readAll();
}

} // namespace

QSslCertificate testCaCertificate() {
    return QSslCertificate(readCertFile("ca.crt"), QSsl::Pem);
}

QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

bool LoopbackHttpServer::Request::hasHeader(const QByteArray& name) const {
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QByteArray LoopbackHttpServer::Request::path() const {
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::text(int status, QByteArray body,
                                                          QByteArray contentType) {
    Reply reply{.status = status, .body = std::move(body)};
    // An empty type, the default of answer(), sends no Content-Type header at all.
    if (!contentType.isEmpty()) reply.headers.append({"Content-Type", std::move(contentType)});
    return reply;
}

LoopbackHttpServer::LoopbackHttpServer(Transport transport)
    : _transport(transport) {
    if (transport == Transport::Tls) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(QSslCertificate(readCertFile("server.crt"), QSsl::Pem));
        config.setPrivateKey(QSslKey(readCertFile("server.key"), QSsl::Rsa, QSsl::Pem));
        config.setPeerVerifyMode(QSslSocket::VerifyNone); // clients show no certificate
        server->setSslConfiguration(config);
        _server = std::move(server);
    } else {
        _server = std::make_unique<QTcpServer>();
    }
    // Port 0 lets the system pick a free port, so several servers can run side by side. The number
    // is known only after listen().
    _server->listen(QHostAddress::LocalHost, 0);
    _port = _server->serverPort();
    // Over TLS a connection is pending only once its handshake is done.
    QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable, _server.get(),
                     [this] { accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    QUrl url;
    url.setScheme(_transport == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(_port);
    url.setPath(path);
    return url;
}

QString LoopbackHttpServer::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(_port);
}

void LoopbackHttpServer::answer(int status, QByteArray body, QByteArray contentType) {
    // Replaces the whole default, its action included, so this also ends an earlier stall() or
    // dropConnections().
    _default = Reply::text(status, std::move(body), std::move(contentType));
}

void LoopbackHttpServer::stall() {
    _default = Reply::stall();
}

void LoopbackHttpServer::dropConnections() {
    _default = Reply::drop();
}

void LoopbackHttpServer::enqueue(Reply reply) {
    _queue.push_back(std::move(reply));
}

void LoopbackHttpServer::stop() {
    // close() only stops the listening. Accepted sockets are children of the server and outlive
    // it, so they are found and aborted one by one, stalled ones included.
    _server->close();
    for (QTcpSocket* socket : _server->findChildren<QTcpSocket*>()) {
        socket->abort();
        socket->deleteLater();
    }
}

void LoopbackHttpServer::accept() {
    while (QTcpSocket* socket = _server->nextPendingConnection()) {
        ++_connections;
        // Shared with the read callback, so a request that arrives in several pieces is put
        // together across calls.
        auto buffer = std::make_shared<QByteArray>();
        auto read = [this, socket, buffer] {
            buffer->append(socket->readAll());
            Request request;
            // An answer or a drop takes the socket out of ConnectedState, which ends the loop
            // whatever is still buffered. A stalled socket stays connected, so further requests on
            // it are still recorded.
            while (socket->state() == QAbstractSocket::ConnectedState && takeRequest(*buffer, request)) {
                _requests.append(request);
                respond(socket, request);
            }
        };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, read);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Over TLS the request may have come with the handshake, before anyone listened.
        if (socket->bytesAvailable() > 0) read();
    }
}

void LoopbackHttpServer::respond(QTcpSocket* socket, const Request& request) {
    Reply reply = _default;
    if (_handler) {
        // The handler leaves the queue untouched: scripted replies wait until it is unset.
        reply = _handler(request);
    } else if (!_queue.empty()) {
        reply = std::move(_queue.front());
        _queue.pop_front();
    }
    switch (reply.action) {
    case Reply::Action::Stall:
        // The socket stays open until the client or stop() closes it.
        return;
    case Reply::Action::Drop:
        socket->abort();
        socket->deleteLater();
        return;
    case Reply::Action::Answer:
        break;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    // A HEAD reply announces the length of the body but does not send it.
    if (request.method != "HEAD") socket->write(reply.body);
    // Closes only after the written bytes have gone out, where abort() would discard them.
    socket->disconnectFromHost();
}

} // namespace support
