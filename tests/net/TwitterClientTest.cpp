/*
 * Takes TwitterClient through PIN sign-in and a status post against a scripted TLS loopback
 * server, and then through its failures. A call travels over the network through HttpClient, and
 * its callback runs once the manual clock moves on by a frame. The tokens in one reply sign the
 * following requests, so the scripted replies and the calls must keep the same order. Afterwards
 * the recorded requests are signed again by a separate reference and the two signatures compared,
 * and the captured log is searched for secrets.
 */
#include "net/TwitterClient.h"
#include "net/FormBody.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualClock.h"
#include "support/OAuthReference.h"
#include "support/WaitFor.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <optional>

using namespace net;
using support::LoopbackHttpServer;

namespace {

const QByteArray consumerKey = "ck0123456789abcdefghijklm";
// Used on both sides: the client signs with it and expectSigned recomputes the signature from it,
// so the two agree only while both use this value.
const QByteArray consumerSecret = "cs0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL";

class TwitterClientTest : public ::testing::Test {
protected:
    // Runs one call of the client to its answer: over the network, then one frame for the callback.
    template <class Start> HttpResponse run(Start start) {
        // Declared before the subscription because the callback writes to it by reference: locals
        // are destroyed in reverse order, so it outlives the call.
        std::optional<HttpResponse> response;
        runtime::Subscription call = start([&](const HttpResponse& r) { response = r; });
        // Several runs in a row on the same client wait for a count of one, so it does not add up
        // over the calls. A run has to deliver its response before the next one starts.
        EXPECT_TRUE(support::waitFor([&] { return _http.arrivedCount() == 1; }));
        _clock.advance(16);
        EXPECT_TRUE(response);
        // EXPECT_TRUE does not stop the test, so a missing response becomes a default one instead
        // of an empty optional being read.
        return response.value_or(HttpResponse{});
    }

    HttpResponse requestToken() {
        return run([&](auto done) { return _twitter.requestToken(done); });
    }
    HttpResponse accessToken(const QString& pin) {
        return run([&](auto done) { return _twitter.accessToken(pin, done); });
    }

    // The request is signed as oauthlib signs it, with these secrets; returns what oauthlib collected.
    support::OAuthCheck expectSigned(const LoopbackHttpServer::Request& request,
                                     const QByteArray& tokenSecret) {
        // tokenSecret is the decoded secret that belongs to the token in this request, and is
        // empty while there is no token.
        const support::OAuthCheck check = support::checkOAuthSignature(request, consumerSecret, tokenSecret);
        EXPECT_TRUE(check.ran) << check.error.toStdString();
        // Without this, a request with no signature could match a reference that returned nothing
        // either.
        EXPECT_FALSE(check.given.isEmpty());
        EXPECT_EQ(check.given.toStdString(), check.expected.toStdString()) << request.target.constData();
        EXPECT_EQ(check.param("oauth_consumer_key"), consumerKey);
        EXPECT_EQ(check.param("oauth_signature_method"), "HMAC-SHA1");
        EXPECT_EQ(check.param("oauth_version"), "1.0");
        bool whole = false;
        EXPECT_GT(check.param("oauth_timestamp").toLongLong(&whole), 1700000000);
        EXPECT_TRUE(whole);
        // Gathered over the whole test so that nonces can be compared between requests.
        _nonces << check.param("oauth_nonce");
        return check;
    }

    // Declaration order is construction order: the HTTP client needs the clock, and the Twitter
    // client needs the HTTP client and the server's host.
    support::ManualClock _clock;
    LoopbackHttpServer _server{LoopbackHttpServer::Transport::Tls};
    HttpClient _http{_clock, {5000, {support::testCaCertificate()}}};
    TwitterClient _twitter{_http, _server.host(), consumerKey, consumerSecret};
    QStringList _nonces;
};

} // namespace

TEST_F(TwitterClientTest, PinSignInAndStatusWithMedia) {
    // Created before the first call so that the whole sign-in is captured.
    support::LogCapture log;
    // One reply per call, in order: request token, refused PIN, access token, status post.
    _server.enqueue(LoopbackHttpServer::Reply::text(
        200, "oauth_token=req-TOKEN&oauth_token_secret=req~secret&oauth_callback_confirmed=true"));
    _server.enqueue(LoopbackHttpServer::Reply::text(401, "Invalid request token"));
    // The secret arrives form-encoded. It has to be decoded to "acc+secret" before signing, which
    // the check of the status post relies on.
    _server.enqueue(LoopbackHttpServer::Reply::text(
        200, "oauth_token=370773112-ACCESS&oauth_token_secret=acc%2Bsecret&user_id=370773112&screen_name=v"));
    _server.enqueue(LoopbackHttpServer::Reply::text(200, "{\"id\":1}", "application/json"));

    EXPECT_FALSE(_twitter.hasRequestToken());
    EXPECT_TRUE(requestToken().complete());
    EXPECT_TRUE(_twitter.hasRequestToken());
    EXPECT_EQ(_twitter.authorizationUrl(),
              "https://" + _server.host() + "/oauth/authorize?oauth_token=req-TOKEN");

    // A refused PIN must not discard the request token: the retry below is signed with the same
    // req-TOKEN.
    const HttpResponse refused = accessToken("INVALID PIN");
    EXPECT_EQ(refused.outcome, HttpOutcome::ClientError);
    EXPECT_FALSE(_twitter.hasAccessToken());
    // Space, plus and é are the characters that a wrong form encoding would change on the way.
    EXPECT_TRUE(accessToken(QString::fromUtf8("v3rif 1+é")).complete());
    EXPECT_TRUE(_twitter.hasAccessToken());

    // Eleven bytes with the length given, because of the embedded zero. The "--" and CR LF inside
    // resemble the end of a multipart body and must pass through untouched.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0--\r\n\x00\xFF\xD9", 11);
    const QString status = QString::fromUtf8("Vorlix https://example.com/app?id=1 é");
    EXPECT_TRUE(
        run([&](auto done) { return _twitter.updateStatusWithMedia(status, jpeg, done); }).complete());

    // Stops the test here if a request is missing, since the entries 0 to 3 are read below.
    ASSERT_EQ(_server.requestCount(), 4);
    const QList<LoopbackHttpServer::Request>& requests = _server.requests();

    // Request token: GET, everything in the query string, signed without a token.
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path(), "/oauth/request_token");
    EXPECT_FALSE(requests[0].hasHeader("Authorization"));
    const support::OAuthCheck first = expectSigned(requests[0], "");
    EXPECT_EQ(first.param("oauth_callback"), "oob");
    EXPECT_TRUE(first.param("oauth_token").isNull());
    // Seven are oauth_callback, consumer key, nonce, signature method, timestamp, version and the
    // signature.
    EXPECT_EQ(first.params.size(), 7);

    // Access token: the PIN as given in a signed form body, the protocol parameters in the header.
    for (int i : {1, 2}) {
        // The refused and the accepted attempt must look alike apart from the PIN and the values
        // that change per request.
        const LoopbackHttpServer::Request& request = requests[i];
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/oauth/access_token");
        EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_TRUE(request.header("Authorization").startsWith("OAuth "));
        // The verifier is signed but travels in the body, so it must not be repeated in the
        // header.
        EXPECT_FALSE(request.header("Authorization").contains("oauth_verifier"));
        const support::OAuthCheck check = expectSigned(request, "req~secret");
        EXPECT_EQ(check.param("oauth_token"), "req-TOKEN");
    }
    // Compared undecoded to pin down %20 for the space; the next check decodes instead and shows
    // that the PIN survives the round trip.
    EXPECT_EQ(requests[1].body, "oauth_verifier=INVALID%20PIN");
    EXPECT_EQ(FormBody::decode(requests[2].body), (FormBody::Fields{{"oauth_verifier", "v3rif 1+\xC3\xA9"}}));

    // Status: multipart, signed with the access token, the body outside the signature.
    const LoopbackHttpServer::Request& post = requests[3];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target, "/1.1/statuses/update_with_media.json");
    const support::OAuthCheck last = expectSigned(post, "acc+secret");
    EXPECT_EQ(last.param("oauth_token"), "370773112-ACCESS");
    // The token takes the place of oauth_callback, so the count is seven again. It would be higher
    // if the multipart fields had been taken into the signature.
    EXPECT_EQ(last.params.size(), 7);
    const QByteArray contentType = post.header("Content-Type");
    ASSERT_TRUE(contentType.startsWith("multipart/form-data; boundary="));
    // The boundary differs from body to body, so it is taken from the header before the exact
    // comparison. The image part has no filename or Content-Type.
    const QByteArray b = contentType.mid(contentType.indexOf('=') + 1);
    EXPECT_EQ(post.body,
              "--" + b + "\r\nContent-Disposition: form-data; name=\"status\"\r\n\r\n" + status.toUtf8() +
                  "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"media[]\"\r\n\r\n" + jpeg +
                  "\r\n--" + b +
                  "\r\nContent-Disposition: form-data; name=\"possibly_sensitive\"\r\n\r\nfalse\r\n--" + b +
                  "\r\nContent-Disposition: form-data; name=\"display_coordinates\"\r\n\r\nfalse\r\n--" + b +
                  "--\r\n");

    // Each of the four checks above added one nonce, so a repeated one would leave fewer than
    // four.
    _nonces.removeDuplicates();
    EXPECT_EQ(_nonces.size(), 4) << "a fresh nonce for every request";
    // Holds the token secret in both its encoded and decoded form. "370773112" covers the user id
    // and also the access token, which begins with it.
    const QStringList secrets{"req-TOKEN",  "req~secret",   "370773112",
                              "acc+secret", "acc%2Bsecret", "v3rif",
                              "INVALID",    last.given,     QString::fromLatin1(consumerSecret)};
    for (const QString& secret : secrets)
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    // An empty log would pass the search above without proving anything.
    EXPECT_FALSE(log.lines().isEmpty());
}

TEST_F(TwitterClientTest, ReplyWithoutATokenIsAServerError) {
    // Both replies have status 200, yet neither is usable: the first has no token at all, the
    // second a token without its secret. They must count as server errors and leave no half-stored
    // token behind.
    _server.enqueue(LoopbackHttpServer::Reply::text(200, "<html>maintenance</html>"));
    _server.enqueue(LoopbackHttpServer::Reply::text(200, "oauth_token=only-half"));
    EXPECT_EQ(requestToken().outcome, HttpOutcome::ServerError);
    EXPECT_EQ(requestToken().outcome, HttpOutcome::ServerError);
    EXPECT_FALSE(_twitter.hasRequestToken());
}

TEST_F(TwitterClientTest, FailuresReachTheCaller) {
    _server.enqueue(LoopbackHttpServer::Reply::text(503, "over capacity"));
    EXPECT_EQ(requestToken().outcome, HttpOutcome::ServerError);
    // With the server gone there is no HTTP status to judge by, so the outcome is a transport
    // failure rather than a server error.
    _server.stop();
    EXPECT_EQ(requestToken().outcome, HttpOutcome::TransportFailure);

    LoopbackHttpServer other(LoopbackHttpServer::Transport::Tls);
    // Built without the test CA. The run helper cannot be used for it, as that waits on the
    // fixture's own client, but both share the clock.
    HttpClient untrusting(_clock);
    TwitterClient twitter(untrusting, other.host(), consumerKey, consumerSecret);
    std::optional<HttpResponse> response;
    runtime::Subscription call = twitter.requestToken([&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(support::waitFor([&] { return untrusting.arrivedCount() == 1; }));
    _clock.advance(16);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->outcome, HttpOutcome::SecurityFailure);
    // The handshake failed first, so the signed request never reached the server.
    EXPECT_EQ(other.requestCount(), 0);
}
