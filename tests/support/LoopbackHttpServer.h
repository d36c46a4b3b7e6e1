#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <QtNetwork/QTcpServer>

namespace support {

// A small HTTP/1.1 server on 127.0.0.1 for tests. Each request is answered with the status set (and
// "Connection: close"), left waiting, or dropped unanswered, as the mode says.
class LoopbackHttpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    QUrl url(const QString& path = QStringLiteral("/")) const;

    void answer(int status, QByteArray body = {}, QByteArray contentType = {});
    // Requests get no answer; their connections stay open.
    void stall();
    // Connections are closed as soon as a request has come in.
    void dropConnections();
    // Stops listening and closes every connection: new connections are refused.
    void stop();

    const QList<Request>& requests() const { return _requests; }
    int requestCount() const { return static_cast<int>(_requests.size()); }
    int connectionCount() const { return _connections; }

private:
    enum class Mode { Answer, Stall, Drop };
    void accept();
    void respond(QTcpSocket* socket, const Request& request);

    QTcpServer _server;
    quint16 _port = 0;
    Mode _mode = Mode::Answer;
    int _status = 200;
    QByteArray _body;
    QByteArray _contentType;
    QList<Request> _requests;
    int _connections = 0;
};

} // namespace support
