// The Facebook share: start-up, sign-in in the login layer, then the photo upload, against a loopback HTTPS
// server standing in for both the web host and the Graph host.
#include "ShareFixture.h"

#include "display/Events.h"
#include "services/share/facebook/ServiceShareFacebook.h"
#include "support/LogCapture.h"
#include "support/MultipartParts.h"

using namespace sharetest;
using Reply = support::LoopbackHttpServer::Reply;

namespace {

// Runs the Facebook share from the first call to the server's answer and checks the events, the
// layer and the requests. A share without a session waits a frame for the start-up, opens the
// login page in a web view and reads the token from the address it is redirected to; the upload
// starts when the login is reported in the next frame. With a session the upload starts at once.
// frame() moves the app on and deliver() brings in the server's answer, so their order decides
// which stage a test is looking at.
const QString APP_ID = QStringLiteral("123456789012345");
// The plus, slash and equals signs are there on purpose: they come back intact only if the token
// is encoded and decoded properly on its way through the address.
const QString TOKEN = QStringLiteral("EAAGm0PX4ZCpsBA+tok/en=");
const QString LOGIN_ERROR = QStringLiteral("ERROR:Login Error");

Reply photoId() {
    return json(R"({"id":"10150","post_id":"7_10150"})");
}

class ShareFacebookTest : public ShareFixture {
protected:
    // The same loopback host is passed for the web pages and for the upload, so a single server
    // sees both.
    ShareFacebookTest()
        : service(window, http, webViews, {server.host(), server.host()}, APP_ID) {
        service.setEventDispatcher(&bus);
    }

    void share(const QImage& image = card(600, 400)) {
        // Sets the network state, in spite of its name. It is given before each share because the
        // service refuses to start without a network.
        service.isNetworkAvailable(true);
        service.share(image);
    }
    QUrl web(const QString& rest) const { return QUrl(QStringLiteral("https://") + server.host() + rest); }
    QUrl loginSuccess(const QString& rest) const { return web("/connect/login_success.html" + rest); }
    void redirect(const QString& token = TOKEN) {
        ASSERT_TRUE(webViews.webView());
        // The token travels in the fragment, percent-encoded: a bare plus or equals sign could be
        // taken for part of the address's own syntax.
        webViews.webView()->changeLocation(loginSuccess(
            "#access_token=" + QString::fromLatin1(QUrl::toPercentEncoding(token)) + "&expires_in=5183999"));
    }
    void refuse() {
        ASSERT_TRUE(webViews.webView());
        // A refusal arrives at the same success page, but as an error in the query and with no
        // token in the fragment.
        webViews.webView()->changeLocation(
            loginSuccess("?error=access_denied&error_code=200&error_reason=user_denied#_=_"));
    }
    // A first share of the run up to the posted picture's answer.
    void signInAndPost() {
        // Leaves a live session and a hidden web view behind, with the event list cleared, which
        // is where the tests of later shares begin.
        server.enqueue(photoId());
        share();
        frame();
        redirect();
        frame();
        deliver();
        ASSERT_EQ(bus.heard, (QStringList{STARTED, FINISHED, shared}));
        bus.heard.clear();
    }
    void pressClose() {
        ASSERT_TRUE(service._buttonBack());
        // Sends real touches to the middle of the button instead of triggering it directly, so
        // that something lying above can take them, as the popup test needs.
        const QPointF at = service._buttonBack()->bounds(&stage()).center();
        starter.touchProcessor().process({{1, display::TouchPhase::Began, at}});
        starter.touchProcessor().process({{1, display::TouchPhase::Ended, at}});
    }
    bool layerUp() const { return service._background() && service._buttonBack(); }
    // The picture of the last upload.
    QImage uploaded() const {
        const QList<support::MultipartPart> parts = support::multipartParts(server.requests().last());
        // An upload has three parts: token, message and picture. Another count gives a null image,
        // which fails the size checks.
        return parts.size() == 3 ? QImage::fromData(parts[2].data, "PNG") : QImage();
    }

    vorlix::ServiceShareFacebook service;
    const QString shared = ShareBus::message("service.shared");
    const QString unavailable = ShareBus::message("error.unavailable");
};

TEST_F(ShareFacebookTest, WithoutNetworkOnlyTheMessage) {
    service.isNetworkAvailable(false);
    service.share(card(600, 400));
    // The extra frame shows that nothing was put off: the refusal is the whole answer.
    frame();
    EXPECT_EQ(bus.heard, QStringList{ShareBus::message("error.network")});
    EXPECT_FALSE(layerUp());
    EXPECT_EQ(webViews.madeCount(), 0);
}

TEST_F(ShareFacebookTest, FirstShareStartsUpThenSignsInThenPosts) {
    support::LogCapture log;
    // The reply is queued before the share, so the server has it ready when the upload arrives.
    server.enqueue(photoId());
    share(card(1000, 750));
    EXPECT_EQ(bus.heard, QStringList{STARTED});
    EXPECT_FALSE(layerUp()) << "the layer waits for the start-up";
    EXPECT_EQ(webViews.madeCount(), 0);

    frame();
    ASSERT_TRUE(layerUp());
    EXPECT_EQ(topmost<ui::Button>(), service._buttonBack());
    EXPECT_EQ(topmost<display::Quad>(1), service._background());
    ASSERT_EQ(webViews.madeCount(), 1);
    EXPECT_EQ(webViews.lastRecord().viewPorts.first(), QRectF(0, 120, 540, 840)) << "under a 60 px button";
    ASSERT_EQ(webViews.lastRecord().loads.size(), 1);
    const QString host = server.host();
    // Compared in encoded form because the redirect address is itself a parameter: its slashes and
    // the colon before the port must be escaped, or the page would get a different address.
    EXPECT_EQ(webViews.lastRecord().loads[0].toEncoded(),
              ("https://" + host + "/dialog/oauth?client_id=123456789012345&redirect_uri=https%3A%2F%2F" +
               QString(host).replace(":", "%3A") +
               "%2Fconnect%2Flogin_success.html&scope=email%2Cread_stream%2Cpublish_stream%2C"
               "publish_actions%2Cuser_about_me&response_type=token")
                  .toLatin1());

    redirect();
    frame();
    EXPECT_FALSE(service._background() || service._buttonBack()) << "backdrop and button go at once";
    ASSERT_TRUE(service.facebookWebView()) << "the web view is kept";
    EXPECT_FALSE(webViews.lastRecord().disposed);
    EXPECT_FALSE(webViews.lastRecord().visibility.last()) << "and no longer covers the app";
    EXPECT_EQ(bus.heard, QStringList{STARTED}) << "the overlay stays on for the upload";
    // The upload is on its way but unanswered, which is why the overlay has not been hidden.
    EXPECT_EQ(http.pendingCount(), 1);

    deliver();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED, shared}));

    ASSERT_EQ(server.requestCount(), 1);
    const auto& request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/me/photos");
    const QList<support::MultipartPart> parts = support::multipartParts(request);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].headers, "Content-Disposition: form-data; name=\"access_token\"");
    EXPECT_EQ(parts[0].data, TOKEN.toUtf8());
    EXPECT_EQ(parts[1].headers, "Content-Disposition: form-data; name=\"message\"");
    EXPECT_EQ(parts[1].data, ("Vorlix " + vorlix::Constants::STORE_LINK).toUtf8());
    EXPECT_EQ(parts[2].headers, "Content-Disposition: form-data; name=\"image\"; filename=\"FILE_NAME\"\r\n"
                                "Content-Type: image/png");
    // 1000 x 750 is halved to fit into 500 x 500.
    EXPECT_EQ(uploaded().size(), QSize(500, 375));
    // The start of the token has no characters that need escaping, so this finds it in the log
    // both plain and percent-encoded.
    EXPECT_FALSE(log.contains("EAAGm0PX4ZCps")) << log.lines().join('\n').toStdString();
}

// Later shares of the run, while the session holds a token: no layer, the picture fitted under 500.
TEST_F(ShareFacebookTest, WithATokenLaterSharesPostAtOnce) {
    signInAndPost();
    struct Case {
        QSize card;
        QSize uploaded;
        Reply reply;
        QString message;
    };
    // Cards up to 500 on both sides keep their size. Larger ones shrink by their longer side: 300
    // x 1200 by 500/1200 to 125 x 500, 640 x 480 by 500/640 to 500 x 375. The last row also lets
    // the server fail.
    const QList<Case> cases{
        {{499, 499}, {499, 499}, photoId(), shared},
        {{500, 300}, {500, 300}, photoId(), shared},
        {{300, 1200}, {125, 500}, photoId(), shared},
        {{640, 480},
         {500, 375},
         json(R"({"error":{"type":"FacebookApiException","code":1}})", 500),
         unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.card.width()).arg(c.card.height()).toStdString());
        bus.heard.clear();
        server.enqueue(c.reply);
        const QImage image = card(c.card.width(), c.card.height());
        share(image);
        EXPECT_FALSE(layerUp());
        EXPECT_EQ(webViews.madeCount(), 1);
        EXPECT_EQ(bus.heard, QStringList{STARTED});
        deliver();
        EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED, c.message}));
        const QImage picture = uploaded();
        EXPECT_EQ(picture.size(), c.uploaded);
        // Only the 499 x 499 row gets here; its pixels must come through unchanged, with no
        // needless rescaling.
        if (c.card == c.uploaded && c.card.width() < 500) {
            EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), image)
                << "the card itself";
        }
        EXPECT_FALSE(webViews.lastRecord().visibility.last());
    }
}

TEST_F(ShareFacebookTest, ARefusedTokenSignsInAgainInTheKeptWebView) {
    signInAndPost();
    // The server rejects the token itself, so the session has to be dropped; keeping it would make
    // later shares fail in the same way.
    server.enqueue(json(R"({"error":{"message":"Error validating access token","type":"OAuthException",)"
                        R"("code":190}})",
                        400));
    share();
    deliver();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED, unavailable}));
    // With the session gone, the next share takes the sign-in path again.
    EXPECT_FALSE(service.sdk().currentSession());

    bus.heard.clear();
    share();
    frame();
    EXPECT_TRUE(layerUp()) << "no session: the layer again";
    EXPECT_EQ(webViews.madeCount(), 1) << "in the same web view";
    EXPECT_EQ(webViews.lastRecord().loads.size(), 2);
    EXPECT_EQ(webViews.lastRecord().viewPorts.size(), 1) << "placed once";
    EXPECT_TRUE(webViews.lastRecord().visibility.last());
    server.enqueue(photoId());
    redirect(QStringLiteral("second"));
    frame();
    deliver();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED, shared}));
    // The upload must carry the new token and not the rejected one.
    EXPECT_EQ(support::multipartParts(server.requests().last())[0].data, "second");
}

TEST_F(ShareFacebookTest, AFailedLoginShowsLoginErrorAndTheLayerStaysUntilClose) {
    // The app's info popup opens on the message, modal, on the popup layer.
    display::Quad* popup = nullptr;
    // Plays the part of the app: the popup opens while the error is being sent, thus before
    // FINISHED.
    runtime::Subscription popups = bus.addEventListener(vorlix::EventAbstract::ERROR, [&](runtime::Event&) {
        popup = window.popUps()->addPopUp(std::make_unique<display::Quad>(300, 200), true, true);
    });
    share();
    frame();
    refuse();
    frame();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, LOGIN_ERROR, FINISHED}));
    ASSERT_TRUE(layerUp()) << "backdrop and close button stay";
    ASSERT_TRUE(service.facebookWebView());
    // The web view is hidden but kept; it would otherwise cover the message.
    EXPECT_FALSE(webViews.lastRecord().visibility.last());
    EXPECT_EQ(server.requestCount(), 0);

    // The message lies above the layer: it is read and dismissed, then close is reached.
    ASSERT_TRUE(popup);
    EXPECT_GT(stage().getChildIndex(window.popUps()), stage().getChildIndex(service._buttonBack()));
    pressClose();
    EXPECT_EQ(bus.heard.size(), 3) << "the popup's backdrop takes the touch";
    window.popUps()->removePopUp(popup);
    // With the popup gone the same touch reaches the button, and closing sends a FINISHED of its
    // own, the second in the list.
    pressClose();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, LOGIN_ERROR, FINISHED, FINISHED}));
    EXPECT_FALSE(layerUp());
    EXPECT_FALSE(service.facebookWebView());
    EXPECT_TRUE(webViews.lastRecord().disposed);

    // The next share signs in anew, in a new layer on top.
    popups.reset();
    share();
    frame();
    EXPECT_TRUE(layerUp());
    EXPECT_EQ(topmost<ui::Button>(), service._buttonBack());
    EXPECT_EQ(webViews.madeCount(), 2);
}

TEST_F(ShareFacebookTest, CloseDuringTheLoginEndsTheShare) {
    share();
    frame();
    const int children = stage().numChildren();
    // An ordinary page on the way to signing in is neither a success nor a refusal, so the login
    // goes on.
    webViews.webView()->changeLocation(web("/login.php?skip_api_login=1"));
    pressClose();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED}));
    EXPECT_FALSE(layerUp() || service.facebookWebView());
    EXPECT_TRUE(webViews.lastRecord().disposed);
    EXPECT_EQ(stage().numChildren(), children - 2);
    // One more frame shows that no late report follows the close.
    frame();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED}));

    share();
    frame();
    EXPECT_TRUE(layerUp());
    // Closing disposed of the web view, so a new one is made, unlike after a finished login, where
    // it is kept.
    EXPECT_EQ(webViews.madeCount(), 2);
    EXPECT_EQ(webViews.lastRecord().loads.size(), 1);
}

// The redirect came, and close is pressed before the login's report arrives in the next frame.
TEST_F(ShareFacebookTest, ALoginReportedAfterCloseChangesNothing) {
    // The failure has to come first: a success leaves a session, and the next share would then
    // skip the login this test needs.
    for (const bool success : {false, true}) {
        SCOPED_TRACE(success ? "success" : "failure");
        bus.heard.clear();
        share();
        frame();
        if (success)
            redirect();
        else
            refuse();
        // Pressed before the next frame, while the login's report is still waiting to be
        // delivered.
        pressClose();
        frame();
        frame();
        EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED}));
        EXPECT_FALSE(layerUp());
        // Even a successful login must not start the upload of a share that the user has closed.
        EXPECT_EQ(http.pendingCount(), 0);
        EXPECT_EQ(server.requestCount(), 0);
    }
    // The sign-in itself stands: the next share posts at once.
    bus.heard.clear();
    server.enqueue(photoId());
    share();
    EXPECT_FALSE(layerUp());
    deliver();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED, shared}));
}

TEST_F(ShareFacebookTest, ALookAlikeAddressIsNoSuccess) {
    share();
    frame();
    // The success address stands here only inside a query parameter, while the path is still the
    // dialog's. A search through the whole address would be fooled by it.
    webViews.webView()->changeLocation(
        web("/dialog/oauth?redirect_uri=" + loginSuccess("").toString() + "#access_token=forged"));
    // Here it stands in the fragment, behind the path of another page.
    webViews.webView()->changeLocation(web("/home.php#/connect/login_success.html&access_token=forged"));
    frame();
    EXPECT_EQ(bus.heard, QStringList{STARTED});
    EXPECT_TRUE(layerUp());
    // Neither token was accepted, so no session exists and the login is still waiting.
    EXPECT_FALSE(service.sdk().currentSession());
    EXPECT_EQ(http.pendingCount(), 0);
}

} // namespace
