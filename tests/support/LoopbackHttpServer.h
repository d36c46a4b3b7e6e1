#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QUrl>
#include <QtNetwork/QTcpServer>

#include <deque>
#include <functional>
#include <memory>

class QTcpSocket;

namespace support {

// The CA that signed the loopback server's certificate: clients trust it explicitly.
QSslCertificate testCaCertificate();

// A small HTTP/1.1 server on 127.0.0.1 for tests, in plain text or over TLS with the test certificate.
// Every request is kept as it arrived. Each one takes the next scripted reply, if any is queued (or the
// handler's, if one is set); otherwise the default: the status set by answer(), no answer at all (stall), or
// the connection dropped. Every reply carries "Connection: close".
class LoopbackHttpServer {
public:
    enum class Transport { Plain, Tls };

    struct Request {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // The first header of that name (case-insensitive), or empty.
        QByteArray header(const QByteArray& name) const;
        bool hasHeader(const QByteArray& name) const;
        // The target's path, without the query.
        QByteArray path() const;
    };

    struct Reply {
        enum class Action { Answer, Stall, Drop };
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        Action action = Action::Answer;

        static Reply text(int status, QByteArray body, QByteArray contentType = "text/plain");
        static Reply stall() { return of(Action::Stall); }
        static Reply drop() { return of(Action::Drop); }

    private:
        static Reply of(Action action) {
            Reply reply;
            reply.action = action;
            return reply;
        }
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(Transport transport = Transport::Plain);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http" or "https" on 127.0.0.1 and the server's port.
    QUrl url(const QString& path = QStringLiteral("/")) const;
    // "127.0.0.1:PORT", the form in which callers are given a host.
    QString host() const;
    quint16 port() const { return _port; }

    // The default for requests without a scripted reply.
    void answer(int status, QByteArray body = {}, QByteArray contentType = {});
    // Requests get no answer; their connections stay open.
    void stall();
    // Connections are closed as soon as a request has come in.
    void dropConnections();
    // Stops listening and closes every connection: new connections are refused.
    void stop();

    // Scripted replies, taken one per request in order before the default applies.
    void enqueue(Reply reply);
    int queuedReplies() const { return static_cast<int>(_queue.size()); }
    // Answers every request while set; it comes before the queue.
    void setHandler(Handler handler) { _handler = std::move(handler); }

    const QList<Request>& requests() const { return _requests; }
    int requestCount() const { return static_cast<int>(_requests.size()); }
    int connectionCount() const { return _connections; }

private:
    void accept();
    void respond(QTcpSocket* socket, const Request& request);

    Transport _transport;
    std::unique_ptr<QTcpServer> _server;
    quint16 _port = 0;
    Reply _default;
    std::deque<Reply> _queue;
    Handler _handler;
    QList<Request> _requests;
    int _connections = 0;
};

} // namespace support
