/*
 * Drives a scripted TLS server on the loopback interface with real Qt requests and compares both
 * ends: what the client got back and what the server recorded. A test builds its own server, the
 * fixture's fetch sends one request and blocks until the reply has finished, and the recorded
 * requests are read after that. Trust in the test certificate is chosen per request, so one
 * fixture covers both the accepted and the refused handshake.
 */
#include "support/LoopbackHttpServer.h"
#include "support/WaitFor.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <gtest/gtest.h>

using support::LoopbackHttpServer;

namespace {

struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray header;
};

class LoopbackHttpServerTest : public ::testing::Test {
protected:
    // One request with the test CA trusted, or not, waited for to its end.
    Answer fetch(const QUrl& url, bool trustTestCa = true, const QByteArray& post = {}) {
        QNetworkRequest request(url);
        if (trustTestCa) {
            // The test CA is added to a copy, so the process-wide default stays unchanged for
            // requests made without trust.
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setCaCertificates(config.caCertificates() << support::testCaCertificate());
            request.setSslConfiguration(config);
        }
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        // Null, not empty, selects GET: the default argument is null, while a non-null empty array
        // such as "" would be posted.
        QNetworkReply* reply = post.isNull() ? _network.get(request) : _network.post(request, post);
        EXPECT_TRUE(support::waitFor([&] { return reply->isFinished(); }));
        Answer answer{reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      reply->readAll(), reply->rawHeader("X-Step")};
        reply->deleteLater();
        return answer;
    }

    QNetworkAccessManager _network;
};

} // namespace

TEST_F(LoopbackHttpServerTest, ScriptedRepliesOverTlsInTurn) {
    LoopbackHttpServer server(LoopbackHttpServer::Transport::Tls);
    EXPECT_EQ(server.url("/a").scheme(), "https");
    server.enqueue({.status = 201, .headers = {{"X-Step", "one"}}, .body = "first"});
    server.enqueue(LoopbackHttpServer::Reply::text(404, "second"));
    // The two queued replies go to /a and /b, so /c is the request that gets this 500.
    server.answer(500, "rest");

    QUrl withQuery = server.url("/a");
    withQuery.setQuery("x=1");
    const Answer one = fetch(withQuery, true, "payload");
    EXPECT_EQ(one.error, QNetworkReply::NoError);
    EXPECT_EQ(one.status, 201);
    EXPECT_EQ(one.body, "first");
    EXPECT_EQ(one.header, "one");
    EXPECT_EQ(fetch(server.url("/b")).status, 404);
    EXPECT_EQ(fetch(server.url("/c")).status, 500);

    ASSERT_EQ(server.requestCount(), 3);
    const LoopbackHttpServer::Request& first = server.requests()[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.target, "/a?x=1");
    EXPECT_EQ(first.path(), "/a");
    EXPECT_EQ(first.body, "payload");
    // Asked for in lower case although other tests use "Content-Type", so the lookup must ignore
    // case.
    EXPECT_EQ(first.header("content-type"), "text/plain");
    EXPECT_EQ(server.requests()[1].method, "GET");
}

TEST_F(LoopbackHttpServerTest, HandlerSeesEachRequest) {
    LoopbackHttpServer server(LoopbackHttpServer::Transport::Tls);
    server.setHandler([](const LoopbackHttpServer::Request& request) {
        return LoopbackHttpServer::Reply::text(200, "echo " + request.target);
    });
    EXPECT_EQ(fetch(server.url("/x")).body, "echo /x");
    EXPECT_EQ(fetch(server.url("/y")).body, "echo /y");
}

TEST_F(LoopbackHttpServerTest, UntrustedClientIsRefused) {
    LoopbackHttpServer server(LoopbackHttpServer::Transport::Tls);
    EXPECT_EQ(fetch(server.url(), false).error, QNetworkReply::SslHandshakeFailedError);
    // The client gives up during the handshake, before it sends any HTTP, so nothing is recorded.
    EXPECT_EQ(server.requestCount(), 0);
}
