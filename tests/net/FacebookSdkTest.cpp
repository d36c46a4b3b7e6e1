/*
 * Runs the login and photo post of the SDK against a fake web view, a TLS server on the loopback
 * address and a hand-driven clock. A login loads the dialog address, follows the view's location
 * changes and ends at the redirect, where the token is read from the fragment into the session. A
 * graph call then sends the token it is given, with message and picture, and the answer decides
 * whether the session is kept. Callbacks come in a later frame, so the tests advance the clock
 * before they look at results.
 */
#include "net/FacebookSdk.h"
#include "runtime/NativeStage.h"
#include "support/FakeWebView.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualClock.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

using namespace net;
using support::FakeWebView;
using support::LoopbackHttpServer;

namespace {

const QString appId = QStringLiteral("123456789012345");
const QStringList permissions{"email", "read_stream", "publish_stream", "publish_actions", "user_about_me"};
// Holds +, / and =, which percent encoding changes, so a missing decoding step would show in the
// session's token.
const QString token = QStringLiteral("EAAB+tok/en=");

class FacebookSdkTest : public ::testing::Test {
protected:
    void login(runtime::WebView& view) {
        // Results are appended, not overwritten, so the list's size shows how many times the
        // callback ran.
        _sdk.login(_stage, permissions, view, [this](const FacebookSdk::Result& r) { _logins << r; });
    }
    // "https://" host PATH_AND_REST on the web host.
    QUrl web(const QString& rest) const { return QUrl("https://" + _server.host() + rest); }
    QUrl redirect(const QString& rest) const { return web("/connect/login_success.html" + rest); }

    // A login on `view` that the redirect ends with `token`.
    void signIn(FakeWebView& view, const QString& with = token) {
        login(view);
        // The token is percent-encoded for the fragment: EAAB+tok/en= travels as
        // EAAB%2Btok%2Fen%3D.
        view.changeLocation(redirect("#access_token=" + QString::fromLatin1(QUrl::toPercentEncoding(with)) +
                                     "&expires_in=1"));
        _clock.advance(16);
        // A failed ASSERT leaves this helper, not the calling test.
        ASSERT_EQ(_logins.size(), 1) << "nothing else was waiting";
        ASSERT_TRUE(_logins[0].success);
        _logins.clear();
    }

    FacebookSdk::Result post(const FacebookSdk::PhotoParams& params) {
        std::optional<FacebookSdk::Result> result;
        // Three stages: the call returns without a result, the answer arrives over the network and
        // is held, and the next frame delivers it.
        _sdk.graphCall("me/photos", params, [&](const FacebookSdk::Result& r) { result = r; });
        EXPECT_FALSE(result);
        EXPECT_TRUE(support::waitFor([&] { return _http.arrivedCount() == 1; }));
        _clock.advance(16);
        EXPECT_TRUE(result);
        return result.value_or(FacebookSdk::Result{});
    }
    FacebookSdk::PhotoParams photo() const {
        // The explicit length 13 matters: the bytes contain a zero after the eight of the PNG
        // signature, and a length taken from the C string would stop there.
        return {QByteArray("\x89PNG\r\n\x1a\n\0IHDR", 13), "FILE_NAME", "Vorlix https://example.com/app?id=1",
                _sdk.currentSession() ? _sdk.currentSession()->accessToken : QString()};
    }

    support::ManualClock _clock;
    runtime::NativeStage _stage{runtime::NativeStage::Options{QSize(360, 640), false}};
    LoopbackHttpServer _server{LoopbackHttpServer::Transport::Tls};
    HttpClient _http{_clock, {5000, {support::testCaCertificate()}}};
    // Both host entries name the loopback server, port included, so dialog address and graph post
    // lead to the same place. Declared after the clock and the client it uses, so it is destroyed
    // before them.
    FacebookSdk _sdk{_clock, _http, appId, {_server.host(), _server.host()}};
    QList<FacebookSdk::Result> _logins;
};

} // namespace

TEST_F(FacebookSdkTest, StartUpAnswersOnceInALaterFrame) {
    // A set app id should answer true and an empty one false; three frames leave room for a wrong
    // second answer to show.
    for (const QString& id : {appId, QString()}) {
        FacebookSdk sdk(_clock, _http, id);
        QList<bool> heard;
        sdk.startUp([&](bool started) { heard << started; });
        EXPECT_TRUE(heard.isEmpty());
        _clock.advanceFrames(3);
        EXPECT_EQ(heard, QList<bool>{!id.isEmpty()});
        EXPECT_FALSE(sdk.currentSession()) << "no session at start";
    }
}

TEST_F(FacebookSdkTest, LoginShowsTheDialogAndTakesTheTokenFromTheRedirect) {
    support::LogCapture log;
    FakeWebView view;
    login(view);
    const QString host = _server.host();
    const QString encodedHost = QString(host).replace(":", "%3A");
    ASSERT_EQ(view.record().loads.size(), 1);
    EXPECT_EQ(view.record().loads[0].toString(QUrl::FullyEncoded),
              "https://" + host + "/dialog/oauth?client_id=123456789012345&redirect_uri=https%3A%2F%2F" +
                  encodedHost +
                  "%2Fconnect%2Flogin_success.html&scope=email%2Cread_stream%2Cpublish_stream%2C"
                  "publish_actions%2Cuser_about_me&response_type=token");
    EXPECT_EQ(view.record().viewPorts, QList<QRectF>{QRectF(0, 0, 360, 640)}) << "no viewport: the stage";
    EXPECT_EQ(view.record().visibility, QList<bool>{true});

    // A step on the way to the redirect: the login page changes the location and finishes loading,
    // yet the login goes on.
    view.changeLocation(web("/login.php?skip_api_login=1"));
    view.completeLoad(web("/login.php?skip_api_login=1"));
    view.changeLocation(redirect("#access_token=EAAB%2Btok%2Fen%3D&expires_in=5183999&state=x"));
    EXPECT_TRUE(_logins.isEmpty()) << "never within the notice";
    _clock.advance(16);
    ASSERT_EQ(_logins.size(), 1);
    EXPECT_TRUE(_logins[0].success);
    ASSERT_TRUE(_sdk.currentSession());
    EXPECT_EQ(_sdk.currentSession()->accessToken, token);
    EXPECT_EQ(view.record().visibility, (QList<bool>{true, false})) << "hidden: the app shows again";
    EXPECT_FALSE(view.isDisposed());

    // The login is over, so a second redirect in the same view must neither call back nor replace
    // the token.
    view.changeLocation(redirect("#access_token=other"));
    _clock.advanceFrames(2);
    EXPECT_EQ(_logins.size(), 1) << "one callback";
    EXPECT_EQ(_sdk.currentSession()->accessToken, token);
    EXPECT_FALSE(log.contains("EAAB")) << log.lines().join('\n').toStdString();

    // A kept view that the caller placed is shown again, where it lies.
    view.setViewPort(QRectF(0, 120, 360, 520));
    login(view);
    // One entry from the first login and one from the line that placed the view; the second login
    // added none.
    EXPECT_EQ(view.record().viewPorts.size(), 2);
    EXPECT_EQ(view.record().visibility.last(), true);
}

TEST_F(FacebookSdkTest, OnlyTheRedirectItselfEndsTheLogin) {
    struct Case {
        const char* name;
        QUrl location;
        bool ends; // else the login goes on waiting
    };
    const QString port = QString::number(_server.port());
    // The first four reach the redirect address without a usable token, or with an error that
    // outweighs the token beside it, and end in failure. The other six carry access_token=t, but
    // scheme, host, port or path differs, so it must be ignored. For example, the added .evil
    // makes the path /connect/login_success.html.evil.
    const QList<Case> cases{
        {"refused", redirect("?error=access_denied&error_code=200&error_reason=user_denied#_=_"), true},
        {"error in the fragment", redirect("#error=access_denied&access_token=t"), true},
        {"no token", redirect("#expires_in=5183999"), true},
        {"empty token", redirect("#access_token=&expires_in=0"), true},
        {"redirect in the query",
         web("/dialog/oauth?redirect_uri=" + redirect("").toString() + "#access_token=t"), false},
        {"redirect in the fragment", web("/home.php#/connect/login_success.html&access_token=t"), false},
        {"longer path", redirect(".evil#access_token=t"), false},
        {"other host",
         QUrl("https://127.0.0.1.evil.test:" + port + "/connect/login_success.html#access_token=t"), false},
        {"other port", QUrl("https://127.0.0.1:1/connect/login_success.html#access_token=t"), false},
        {"plain http", QUrl("http://" + _server.host() + "/connect/login_success.html#access_token=t"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _logins.clear();
        FakeWebView view;
        login(view);
        view.changeLocation(c.location);
        _clock.advanceFrames(2);
        EXPECT_FALSE(_sdk.currentSession());
        if (c.ends) {
            ASSERT_EQ(_logins.size(), 1);
            EXPECT_FALSE(_logins[0].success);
            EXPECT_EQ(view.record().visibility.last(), false) << "hidden after a failure too";
        } else {
            EXPECT_TRUE(_logins.isEmpty());
            EXPECT_EQ(view.record().visibility, QList<bool>{true});
        }
    }
}

TEST_F(FacebookSdkTest, AViewThatGoesDuringTheLoginEndsItWithoutACallback) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disposed");
        _logins.clear();
        // The record is shared so that it can be read after the view itself is destroyed.
        auto record = std::make_shared<FakeWebView::Record>();
        auto view = std::make_unique<FakeWebView>(record);
        login(*view);
        if (destroy) {
            view.reset();
        } else {
            view->dispose();
            view->changeLocation(redirect("#access_token=late"));
        }
        _clock.advanceFrames(3);
        EXPECT_TRUE(_logins.isEmpty());
        // The second round begins with the session left by the first round's signIn, so the check
        // is for the late token and not for an empty session.
        EXPECT_FALSE(_sdk.currentSession() && _sdk.currentSession()->accessToken == "late");
        EXPECT_EQ(record->visibility, QList<bool>{true}) << "a disposed view is not touched";
        view.reset();

        FakeWebView next;
        signIn(next);
    }
    _sdk.graphCall("me/photos", photo(), nullptr); // abandoned with the SDK at the end
    {
        // The SDK may go first; the view outlives it.
        FakeWebView view;
        {
            FacebookSdk sdk(_clock, _http, appId);
            sdk.login(_stage, permissions, view, [&](const FacebookSdk::Result& r) { _logins << r; });
        }
        // The SDK was destroyed with its login open. The view still reports a redirect and its
        // disposal, and neither may reach the old callback.
        view.changeLocation(QUrl("https://www.facebook.com/connect/login_success.html#access_token=t"));
        view.dispose();
        _clock.advanceFrames(2);
        EXPECT_TRUE(_logins.isEmpty());
    }
}

TEST_F(FacebookSdkTest, GraphCallPostsTheTokenMessageAndPicture) {
    support::LogCapture log;
    FakeWebView view;
    signIn(view);
    _server.enqueue(LoopbackHttpServer::Reply::text(200, R"({"id":"10150","post_id":"7_10150"})",
                                                    "application/json; charset=UTF-8"));
    FacebookSdk::PhotoParams params = photo();
    // Non-ASCII letters, quotes, & and = would be altered by form encoding; the multipart body
    // below must carry them as plain UTF-8.
    params.message = QString::fromUtf8("Vorlix é https://example.com/app?id=1&x=\"y\"");
    const FacebookSdk::Result result = post(params);
    EXPECT_TRUE(result.success) << result.error.toStdString();
    EXPECT_EQ(result.answer.value("id").toString(), "10150");

    ASSERT_EQ(_server.requestCount(), 1);
    const LoopbackHttpServer::Request& request = _server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/me/photos") << "the token stays out of the address";
    const QByteArray contentType = request.header("Content-Type");
    ASSERT_TRUE(contentType.startsWith("multipart/form-data; boundary="));
    // The boundary is chosen by the sender, so it is read from the header and used to build the
    // expected body byte by byte.
    const QByteArray b = contentType.mid(contentType.indexOf('=') + 1);
    EXPECT_EQ(request.body,
              "--" + b + "\r\nContent-Disposition: form-data; name=\"access_token\"\r\n\r\n" +
                  token.toUtf8() + "\r\n--" + b +
                  "\r\nContent-Disposition: form-data; name=\"message\"\r\n\r\n" + params.message.toUtf8() +
                  "\r\n--" + b +
                  "\r\nContent-Disposition: form-data; name=\"image\"; filename=\"FILE_NAME\"\r\n"
                  "Content-Type: image/png\r\n\r\n" +
                  params.image + "\r\n--" + b + "--\r\n");
    EXPECT_FALSE(log.contains("EAAB")) << log.lines().join('\n').toStdString();
}

TEST_F(FacebookSdkTest, GraphAnswersAndWhichOnesDropTheSession) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Reply reply;
        bool keepsSession;
    };
    const auto json = [](int status, QByteArray body) {
        return LoopbackHttpServer::Reply::text(status, std::move(body), "application/json");
    };
    // Each reply fails the call, but just two drop the session: error code 190 and status 401.
    // Code 100 has the same OAuthException type as 190 and keeps it, so the type alone does not
    // decide.
    const QList<Case> cases{
        {"2xx without an id", json(200, R"({"post_id":"7_1"})"), true},
        {"2xx with an empty id", json(201, R"({"id":""})"), true},
        {"2xx not JSON", LoopbackHttpServer::Reply::text(200, "<html>ok</html>", "text/html"), true},
        {"a redirect", LoopbackHttpServer::Reply::text(302, ""), true},
        {"invalid token",
         json(400,
              R"({"error":{"message":"Error validating access token","type":"OAuthException","code":190,)"
              R"("error_subcode":463}})"),
         false},
        {"unauthorised", LoopbackHttpServer::Reply::text(401, "no"), false},
        {"bad parameter",
         json(400, R"({"error":{"message":"Invalid parameter","type":"OAuthException","code":100}})"), true},
        {"server error", json(500, R"({"error":{"type":"FacebookApiException","code":1}})"), true},
    };
    FakeWebView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!_sdk.currentSession()) signIn(view);
        _server.enqueue(c.reply);
        const FacebookSdk::Result result = post(photo());
        EXPECT_FALSE(result.success);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(bool(_sdk.currentSession()), c.keepsSession);
    }

    // A refusal of an older token leaves the newer session alone.
    signIn(view, "new-token");
    // Index 4 is the invalid-token reply; a case inserted before it would shift this.
    _server.enqueue(cases[4].reply);
    FacebookSdk::PhotoParams old = photo();
    // The refusal then concerns a token that is no longer the session's, so the newer one stays.
    old.accessToken = token;
    post(old);
    ASSERT_TRUE(_sdk.currentSession());
    EXPECT_EQ(_sdk.currentSession()->accessToken, "new-token");
}

TEST_F(FacebookSdkTest, AStalledGraphCallTimesOut) {
    FakeWebView view;
    signIn(view);
    _server.stall();
    std::optional<FacebookSdk::Result> result;
    _sdk.graphCall("/me/photos", photo(), [&](const FacebookSdk::Result& r) { result = r; });
    ASSERT_TRUE(support::waitFor([&] { return _server.requestCount() == 1; }));
    // 4999 + 1 reaches the client's 5000 ms time-out exactly; the wait above makes sure the
    // request has reached the server first.
    _clock.advance(4999);
    EXPECT_FALSE(result);
    _clock.advance(1);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->error, "timed out");
    EXPECT_TRUE(_sdk.currentSession()) << "a time-out is no verdict on the token";
}
