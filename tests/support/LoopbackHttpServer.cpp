#include "support/LoopbackHttpServer.h"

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
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Takes one whole request off the front of `buffer`, if one is there.
bool takeRequest(QByteArray& buffer, LoopbackHttpServer::Request& request) {
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request = {};
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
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
    buffer.remove(0, bodyStart + length);
    return true;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    _server.listen(QHostAddress::LocalHost, 0);
    _port = _server.serverPort();
    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] { accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(_port);
    url.setPath(path);
    return url;
}

void LoopbackHttpServer::answer(int status, QByteArray body, QByteArray contentType) {
    _mode = Mode::Answer;
    _status = status;
    _body = std::move(body);
    _contentType = std::move(contentType);
}

void LoopbackHttpServer::stall() {
    _mode = Mode::Stall;
}

void LoopbackHttpServer::dropConnections() {
    _mode = Mode::Drop;
}

void LoopbackHttpServer::stop() {
    _server.close();
    for (QTcpSocket* socket : _server.findChildren<QTcpSocket*>()) {
        socket->abort();
        socket->deleteLater();
    }
}

void LoopbackHttpServer::accept() {
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        ++_connections;
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            Request request;
            while (socket->state() == QAbstractSocket::ConnectedState && takeRequest(*buffer, request)) {
                _requests.append(request);
                respond(socket, request);
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::respond(QTcpSocket* socket, const Request& request) {
    switch (_mode) {
    case Mode::Stall:
        return;
    case Mode::Drop:
        socket->abort();
        socket->deleteLater();
        return;
    case Mode::Answer:
        break;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(_status) + ' ' + reason(_status) + "\r\n";
    head += "Content-Length: " + QByteArray::number(_body.size()) + "\r\n";
    if (!_contentType.isEmpty()) head += "Content-Type: " + _contentType + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (request.method != "HEAD") socket->write(_body);
    socket->disconnectFromHost();
}

} // namespace support
