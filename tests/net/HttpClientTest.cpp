/*
 * Checks how the HTTP client sorts answers into outcomes and when it delivers them. A request runs
 * over a real loopback connection, its answer is held on arrival, and the callback runs when the
 * manual clock moves a frame on. Time-outs are counted on that same clock, so they can be tested
 * to the millisecond. The subscription that send returns keeps the request alive; resetting it
 * abandons the request. Addresses must be https and the server's certificate must be trusted, or
 * the outcome is a security failure.
 */
#include "net/HttpClient.h"
#include "net/FormBody.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualClock.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <optional>

using namespace net;
using support::LoopbackHttpServer;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest()
        : _client(_clock, {5000, {support::testCaCertificate()}}) {}

    // Sends, waits for the answer to come in over the network, then lets one frame pass for the callback.
    std::optional<HttpResponse> roundTrip(HttpClient& client, HttpRequest request) {
        std::optional<HttpResponse> response;
        // Held in a named variable until the end of the function, since letting go of it would
        // abandon the request.
        runtime::Subscription call =
            client.send(std::move(request), [&](const HttpResponse& r) { response = r; });
        // Counts an answer that has come in but is not delivered; the next check shows the
        // callback still waiting for a frame.
        EXPECT_TRUE(support::waitFor([&] { return client.arrivedCount() == 1; }));
        EXPECT_FALSE(response) << "answered outside the frame loop";
        _clock.advance(16);
        EXPECT_EQ(client.pendingCount(), 0);
        return response;
    }
    std::optional<HttpResponse> roundTrip(HttpRequest request) {
        return roundTrip(_client, std::move(request));
    }

    support::ManualClock _clock;
    LoopbackHttpServer _server{LoopbackHttpServer::Transport::Tls};
    HttpClient _client;
};

} // namespace

TEST_F(HttpClientTest, OutcomesOfAnswers) {
    struct Case {
        int status;
        HttpOutcome outcome;
    };
    // 302 counts as Complete, as the client hands a redirect back instead of following it; 4xx and
    // 5xx form the two error outcomes.
    for (const Case& c : {Case{200, HttpOutcome::Complete}, Case{201, HttpOutcome::Complete},
                          Case{302, HttpOutcome::Complete}, Case{400, HttpOutcome::ClientError},
                          Case{404, HttpOutcome::ClientError}, Case{429, HttpOutcome::ClientError},
                          Case{500, HttpOutcome::ServerError}, Case{503, HttpOutcome::ServerError}}) {
        SCOPED_TRACE(c.status);
        _server.enqueue({.status = c.status,
                         .headers = {{"Content-Type", "application/json"}, {"Location", "/elsewhere"}},
                         .body = "{\"n\":" + QByteArray::number(c.status) + "}"});
        const std::optional<HttpResponse> response = roundTrip(HttpRequest::get(_server.url("/x")));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->outcome, c.outcome);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->body, "{\"n\":" + QByteArray::number(c.status) + "}") << "the body of errors too";
        // Sent as Content-Type and asked for in lower case: the lookup ignores case.
        EXPECT_EQ(response->header("content-type"), "application/json");
        EXPECT_FALSE(response->timedOut);
    }
    EXPECT_EQ(_server.requestCount(), 8) << "a redirect is not followed";
}

TEST_F(HttpClientTest, RefusedAndBrokenConnectionsAreTransportFailures) {
    _server.dropConnections(); // every try: the network layer sends a dropped GET again
    std::optional<HttpResponse> response = roundTrip(HttpRequest::get(_server.url()));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->outcome, HttpOutcome::TransportFailure);
    EXPECT_EQ(response->status, 0);

    _server.stop();
    response = roundTrip(HttpRequest::get(_server.url()));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->outcome, HttpOutcome::TransportFailure);
    EXPECT_FALSE(response->error.isEmpty());
}

TEST_F(HttpClientTest, UntrustedPeerAndPlainAddressAreSecurityFailures) {
    // Built without the test certificate authority, so the handshake fails before a request is
    // sent and the server counts 0.
    HttpClient withoutTestCa(_clock);
    std::optional<HttpResponse> response = roundTrip(withoutTestCa, HttpRequest::get(_server.url()));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->outcome, HttpOutcome::SecurityFailure);
    EXPECT_EQ(_server.requestCount(), 0);

    LoopbackHttpServer plain;
    response = roundTrip(HttpRequest::get(plain.url()));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->outcome, HttpOutcome::SecurityFailure);
    EXPECT_EQ(plain.connectionCount(), 0) << "nothing is sent in the clear";
}

TEST_F(HttpClientTest, StalledServerTimesOutOnTheFrameClock) {
    _server.stall();
    std::optional<HttpResponse> first, second;
    HttpRequest quick = HttpRequest::get(_server.url("/quick"));
    // Overrides the client's 5000 for this request alone, so the two requests end at different
    // times.
    quick.timeoutMs = 1000;
    runtime::Subscription a = _client.send(quick, [&](const HttpResponse& r) { first = r; });
    runtime::Subscription b =
        _client.send(HttpRequest::get(_server.url("/default")), [&](const HttpResponse& r) { second = r; });
    ASSERT_TRUE(support::waitFor([&] { return _server.requestCount() == 2; }));
    _clock.advance(999);
    EXPECT_FALSE(first);
    _clock.advance(1);
    ASSERT_TRUE(first) << "the request's own time-out";
    EXPECT_EQ(first->outcome, HttpOutcome::TransportFailure);
    EXPECT_TRUE(first->timedOut);
    // The clock has moved 1000 so far: 1000 + 3999 = 4999 is one short of the client's 5000, and
    // the next step reaches it.
    _clock.advance(3999);
    EXPECT_FALSE(second);
    _clock.advance(1);
    ASSERT_TRUE(second) << "the client's time-out";
    EXPECT_TRUE(second->timedOut);
}

TEST_F(HttpClientTest, FormFieldsKeepTheirOrderAndRawBodiesTheirType) {
    FormBody form;
    form.add("user_id", "42").add("access_token", "a+b c").add("message", QString::fromUtf8("Vorlix é&=~"));
    form.add("attachments", "");
    roundTrip(HttpRequest::post(_server.url("/method/wall.post"), form));
    // The length 5 is given because the body begins with a zero byte, at which a C string would
    // end.
    roundTrip(
        HttpRequest::post(_server.url("/raw"), QByteArray("\x00\x01raw", 5), "application/octet-stream"));

    ASSERT_EQ(_server.requestCount(), 2);
    const LoopbackHttpServer::Request& posted = _server.requests()[0];
    EXPECT_EQ(posted.method, "POST");
    EXPECT_EQ(posted.target, "/method/wall.post");
    EXPECT_EQ(posted.header("Content-Type"), "application/x-www-form-urlencoded");
    // Fields stay in the order added, not sorted. A + becomes %2B, a space %20 and é its two UTF-8
    // bytes %C3%A9, while ~ stays; the empty value keeps its name and equals sign.
    EXPECT_EQ(posted.body, "user_id=42&access_token=a%2Bb%20c&message=Vorlix%20%C3%A9%26%3D~&attachments=");
    const FormBody::Fields back = FormBody::decode(posted.body);
    EXPECT_EQ(back, form.fields());

    const LoopbackHttpServer::Request& raw = _server.requests()[1];
    EXPECT_EQ(raw.header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(raw.body, QByteArray("\x00\x01raw", 5));
}

TEST_F(HttpClientTest, AbandonedRequestNeverAnswers) {
    _server.stall();
    bool called = false;
    runtime::Subscription call =
        _client.send(HttpRequest::get(_server.url()), [&](const HttpResponse&) { called = true; });
    ASSERT_TRUE(support::waitFor([&] { return _server.requestCount() == 1; }));
    // Dropped while the server holds the request, so the abandoned call is truly under way.
    call.reset();
    EXPECT_EQ(_client.pendingCount(), 0);
    // Twice the 5000 time-out, then a drain of waiting events: neither a time-out nor a late
    // network notice may call back.
    _clock.advance(10000);
    support::drainEvents();
    EXPECT_FALSE(called);
}

TEST(HttpAddressTest, HostsMayCarryAPortAndLogLinesNoQueryValues) {
    EXPECT_EQ(HttpRequest::https("api.example.com", "/oauth/authorize").toString(),
              "https://api.example.com/oauth/authorize");
    EXPECT_EQ(HttpRequest::https("127.0.0.1:8443", "/x").port(), 8443);
    // User name, password and fragment are cut and each query value becomes …, while the parameter
    // names stay readable in the log.
    EXPECT_EQ(HttpClient::loggableUrl(QUrl("https://u:p@h.example/p?oauth_token=SECRET&x=1#access_token=T")),
              QString::fromUtf8("https://h.example/p?oauth_token=…&x=…"));
}
