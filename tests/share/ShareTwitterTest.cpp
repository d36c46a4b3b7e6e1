/*
 * Drives the Twitter share service through its PIN sign-in against a local fake server and checks
 * what it sends, what it shows on the stage and what it reports on the bus. A share runs in steps:
 * request token, sign-in layer, PIN exchange, encoding of the card, status post. Answers arrive on
 * a socket but take effect in a frame of the manual clock, so the tests alternate between waiting
 * and running frames. The server's request count runs on through a whole test, so looped passes
 * count from a value taken beforehand.
 */
#include "ShareFixture.h"
#include "common/Constants.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/Stage.h"
#include "display/Starter.h"
#include "display/TouchProcessor.h"
#include "model/loading/EventActorLoader.h"
#include "model/vo/VOError.h"
#include "net/FormBody.h"
#include "net/HttpClient.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "services/share/twiter/ServiceShareTwitter.h"
#include "support/FakeWebViewFactory.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualClock.h"
#include "support/MultipartParts.h"
#include "support/OAuthReference.h"
#include "support/WaitFor.h"
#include "ui/Button.h"
#include "ui/PopUpManager.h"
#include "ui/TextInput.h"
#include "ui/Theme.h"
#include "ui/Window.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <map>
#include <memory>

// gtest looks this up by the argument's namespace when an expectation on a list fails, so it has
// to stay outside the anonymous namespace. A list of a and b prints as "a", "b"; an empty list
// prints as "".
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '"' << list.join("\", \"").toStdString() << '"';
}

using support::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;
using vorlix::ServiceShareTwitter;

namespace {

const QByteArray consumerKey = "tk0123456789abcdefghijklm";
const QByteArray consumerSecret = "ts0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL";
const QString storeLink = QStringLiteral("https://store.example/app?id=vorlix");
// The first test also searches the debug log for this PIN, so it must be a string that would not
// turn up there by chance.
const QString rightPin = QStringLiteral("8421907");
// W and H must match the window size that ShareFixture opens, since the layout expectations are
// computed from them.
constexpr int W = 540, H = 960, CLOSE_SIDE = 60;

// A card whose left half is opaque red and whose right half is transparent white.
QImage halfTransparentCard(int width, int height) {
    // The format is not premultiplied, so a pixel with alpha 0 can still carry white in its colour
    // channels.
    QImage card(width, height, QImage::Format_ARGB32);
    card.fill(0x00FFFFFF);
    // Integer division puts the extra column of an odd width in the transparent half: 125 wide
    // gives 62 red columns and 63 transparent ones.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            card.setPixel(x, y, 0xFFFF0000);
    return card;
}

// Twitter as the service meets it: request tokens numbered in turn, one PIN accepted against the latest,
// the status answered 200. A scripted reply per path comes first.
struct FakeTwitter {
    // Counts the tokens handed out by the default answer; a scripted reply leaves it unchanged.
    int requestTokens = 0;
    // Replies queued per path, each used once from the front. When a queue runs empty, the default
    // answer for that path takes over again.
    std::map<QByteArray, std::deque<Reply>> scripted;

    // Built from the counter, so it names the latest token: req-1 after the first request, req-2
    // after the second.
    QByteArray requestToken() const { return "req-" + QByteArray::number(requestTokens); }
    Reply answer(const LoopbackHttpServer::Request& request) {
        auto it = scripted.find(request.path());
        if (it != scripted.end() && !it->second.empty()) {
            Reply reply = it->second.front();
            it->second.pop_front();
            return reply;
        }
        if (request.path() == "/oauth/request_token") {
            ++requestTokens;
            return Reply::text(200, "oauth_token=" + requestToken() + "&oauth_token_secret=rs~" +
                                        QByteArray::number(requestTokens) + "&oauth_callback_confirmed=true");
        }
        if (request.path() == "/oauth/access_token") {
            const auto form = net::FormBody::decode(request.body);
            // The PIN must be the sole form field, and the header must name the latest token. The
            // quotes around the token keep req-1 from matching req-10.
            const bool accepted = form.size() == 1 && form[0].second == rightPin.toUtf8() &&
                                  request.header("Authorization").contains("\"" + requestToken() + "\"");
            // The secret is form-encoded here: as%2B1 stands for as+1, and the status post must be
            // signed with the decoded text.
            return accepted ? Reply::text(200, "oauth_token=42-acc&oauth_token_secret=as%2B1&user_id=42")
                            : Reply::text(401, "Invalid oauth_verifier parameter");
        }
        return Reply::text(200, "{\"id_str\":\"1\"}", "application/json");
    }
};

// Adds the fake Twitter and the service under test to the share fixture, with helpers that carry a
// share to a given step. A failed ASSERT inside a helper leaves that helper alone; the test itself
// goes on.
class ShareTwitterTest : public sharetest::ShareFixture {
protected:
    ShareTwitterTest() {
        // "Pin" is a plain button.
        theme.setInitializerForClass<ui::Button>(
            [](ui::Button& b) { b.setDefaultSkin(std::make_unique<display::Quad>(90, 40)); });
        server.setHandler([this](const LoopbackHttpServer::Request& r) { return twitter.answer(r); });
        service.setEventDispatcher(&bus);
    }

    static QString message(const QString& key) { return sharetest::ShareBus::message(key); }
    // Refers to the bus's own list, so clearing it here starts a new record for the next share.
    QStringList& heard = bus.heard;
    // The next answer arrives over the network; a frame delivers it.
    void answered() { deliver(); }
    void share(const QImage& card = halfTransparentCard(1000, 750)) {
        // Network state is reported before each share, because without a network the service sends
        // an error message and makes no request.
        service.isNetworkAvailable(true);
        service.share(card, QStringLiteral("ignored"));
    }
    // Shares and runs to the shown layer.
    void signInPage() {
        share();
        answered();
        ASSERT_TRUE(pinField());
    }
    // The frames of the encoding, until the status has reached the server.
    void encodeAndPost(int requests) {
        // The card is encoded over several frames, so frames and short waits alternate until the
        // total request count reaches the target. At most 50 frames of 16 ms pass, 800 ms on the
        // manual clock, well below the client's 5000 ms time-out.
        for (int i = 0; i < 50 && server.requestCount() < requests; ++i) {
            frame();
            support::waitFor([&] { return server.requestCount() >= requests; }, 100);
        }
        ASSERT_GE(server.requestCount(), requests);
    }

    // Searches the stage's direct children from the bottom up and returns the first match, or
    // null. Objects nested deeper are not found.
    template <class T> T* find(const std::function<bool(T&)>& fits = [](T&) { return true; }) {
        display::Stage& stage = starter.stage();
        for (int i = 0; i < stage.numChildren(); ++i)
            if (auto* object = dynamic_cast<T*>(stage.getChildAt(i)); object && fits(*object)) return object;
        return nullptr;
    }
    ui::TextInput* pinField() { return find<ui::TextInput>(); }
    ui::Button* pinButton() {
        // The close button is a ui::Button too, so the label tells them apart.
        return find<ui::Button>([](ui::Button& b) { return b.label() == ServiceShareTwitter::PIN_LABEL; });
    }
    ui::Button* closeButton() {
        return find<ui::Button>(
            [](ui::Button& b) { return b.styleName() == vorlix::Constants::BUTTON_CLOSE_RED; });
    }
    // True as long as one part of the layer is left, so a false result means that the field, both
    // buttons, the backdrop and the web view are all gone.
    bool layerShown() {
        return pinField() || pinButton() || closeButton() || find<display::Quad>() ||
               (webViews.webView() && !webViews.webView()->isDisposed());
    }
    // Sends a real touch, down and up at the object's centre in stage coordinates, through the
    // touch processor. The object must not be null.
    void tap(display::DisplayObject* object) {
        const QPointF at = object->bounds(nullptr).center();
        starter.touchProcessor().process({{1, display::TouchPhase::Began, at}});
        starter.touchProcessor().process({{1, display::TouchPhase::Ended, at}});
    }
    void sendPin(const QString& pin) {
        // Focus has to come before the text is set, because the field clears itself on focus and
        // would wipe the PIN.
        pinField()->dispatchEventWith(ui::TextInput::FOCUS_IN);
        EXPECT_EQ(pinField()->text(), "") << "focus empties the field";
        pinField()->setText(pin);
        tap(pinButton());
    }
    // The request's signature as oauthlib computes it.
    void expectSigned(const LoopbackHttpServer::Request& request, const QByteArray& tokenSecret) {
        const support::OAuthCheck check = support::checkOAuthSignature(request, consumerSecret, tokenSecret);
        ASSERT_TRUE(check.ran) << check.error.toStdString();
        EXPECT_EQ(check.given.toStdString(), check.expected.toStdString()) << request.target.constData();
        EXPECT_EQ(check.param("oauth_consumer_key"), consumerKey);
        EXPECT_EQ(check.param("oauth_version"), "1.0");
    }

    FakeTwitter twitter;
    // Declared last, so it is built after the server, window, HTTP client and web views it is
    // given, and destroyed before them.
    ServiceShareTwitter service{
        window, http, webViews, {server.host(), consumerKey, consumerSecret, storeLink}};
};

} // namespace

TEST_F(ShareTwitterTest, PinSignInPostsTheCardAsAJpegStatus) {
    // Must exist before the first share, so that the log check near the end covers the whole
    // sign-in.
    support::LogCapture log;
    share();
    EXPECT_EQ(heard, QStringList{"LOADING_STARTED"});
    EXPECT_FALSE(layerShown()) << "no layer before the request token";
    answered();

    const LoopbackHttpServer::Request first = server.requests().at(0);
    EXPECT_EQ(first.method, "GET");
    EXPECT_EQ(first.path(), "/oauth/request_token");
    EXPECT_FALSE(first.hasHeader("Authorization"));
    // The target holds just a path and a query, so a dummy host is put in front to make a URL that
    // can be parsed.
    EXPECT_EQ(QUrlQuery(QUrl("https://h" + first.target).query()).queryItemValue("oauth_callback"), "oob");
    expectSigned(first, "");

    // The layer: backdrop, close button, the PIN field and "Pin" beside it, the authorisation page below.
    const display::Quad* backdrop = find<display::Quad>();
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->bounds(nullptr), QRectF(0, 0, W, H));
    EXPECT_EQ(backdrop->color(), QColor(vorlix::Constants::APP_COLOR));
    ASSERT_TRUE(closeButton());
    // The right margin is 30: 540 − 60 − 30 = 450.
    EXPECT_EQ(closeButton()->bounds(nullptr), QRectF(450, 30, 60, 60));
    ASSERT_TRUE(pinField() && pinButton());
    EXPECT_EQ(pinField()->x(), 30);
    EXPECT_EQ(pinField()->y(), 30);
    EXPECT_EQ(pinField()->width(), 324);
    EXPECT_EQ(pinField()->text(), "");
    EXPECT_EQ(pinButton()->x(), 30 + 324 + 30);
    EXPECT_EQ(pinButton()->y(), 30);
    ASSERT_EQ(webViews.madeCount(), 1);
    // The page begins 30 below the close button, whose lower edge is at 30 + 60 = 90, and takes
    // the remaining 960 − 120 = 840.
    EXPECT_EQ(webViews.lastRecord().viewPorts.last(), QRectF(0, 120, W, H - 120));
    EXPECT_EQ(webViews.lastRecord().loads,
              QList<QUrl>{QUrl("https://" + server.host() + "/oauth/authorize?oauth_token=req-1")});
    EXPECT_EQ(heard, QStringList{"LOADING_STARTED"});

    // A refused PIN, "INVALID PIN" itself sent as a PIN, then the right one: all on the same request token.
    sendPin(QStringLiteral("0000 "));
    answered();
    EXPECT_EQ(pinField()->text(), ServiceShareTwitter::INVALID_PIN);
    // Tapped without focusing the field first, so the notice is still in it and goes out as the
    // PIN.
    tap(pinButton());
    answered();
    EXPECT_EQ(pinField()->text(), ServiceShareTwitter::INVALID_PIN);
    EXPECT_EQ(heard, QStringList{"LOADING_STARTED"}) << "a refused PIN sends nothing on the bus";
    sendPin(rightPin);
    answered();
    // One request token call and three PIN attempts.
    ASSERT_EQ(server.requestCount(), 4);
    const QStringList pins{"0000 ", "INVALID PIN", rightPin};
    // Request 0 fetched the token, so attempt i belongs to pins[i - 1]. The trailing space of the
    // first PIN must arrive untrimmed.
    for (int i = 1; i <= 3; ++i) {
        const LoopbackHttpServer::Request& request = server.requests()[i];
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/oauth/access_token");
        EXPECT_EQ(net::FormBody::decode(request.body),
                  (net::FormBody::Fields{{"oauth_verifier", pins[i - 1].toUtf8()}}));
        EXPECT_TRUE(request.header("Authorization").contains("oauth_token=\"req-1\""));
        expectSigned(request, "rs~1");
    }

    // Signed in: the layer goes, the busy overlay stays while the card is encoded and posted.
    EXPECT_FALSE(layerShown());
    EXPECT_TRUE(webViews.lastRecord().disposed);
    EXPECT_EQ(heard, QStringList{"LOADING_STARTED"});
    // Four requests are already counted; the status post is the fifth.
    encodeAndPost(5);
    const LoopbackHttpServer::Request post = server.requests()[4];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target, "/1.1/statuses/update_with_media.json");
    EXPECT_TRUE(post.header("Authorization").contains("oauth_token=\"42-acc\""));
    expectSigned(post, "as+1");
    const QList<support::MultipartPart> parts = support::multipartParts(post);
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0].name, "status");
    EXPECT_EQ(parts[0].data, ("Vorlix " + storeLink).toUtf8());
    EXPECT_EQ(parts[1].name, "media[]");
    EXPECT_EQ(parts[1].headerLines, QList<QByteArray>{"Content-Disposition: form-data; name=\"media[]\""})
        << "neither a file name nor a content type";
    EXPECT_EQ(parts[2].name, "possibly_sensitive");
    EXPECT_EQ(parts[2].data, "false");
    EXPECT_EQ(parts[3].name, "display_coordinates");
    EXPECT_EQ(parts[3].data, "false");

    // The JPEG: the 1000 × 750 card fitted into 500 × 375, its transparent half white.
    const QImage jpeg = QImage::fromData(parts[1].data, "JPEG");
    ASSERT_EQ(jpeg.size(), QSize(500, 375));
    // The border between the halves lies at x = 250. Both samples are far from it, so JPEG blur at
    // the edge does not reach them, and the limits below allow for lossy colours.
    const QColor red = jpeg.pixelColor(100, 180), white = jpeg.pixelColor(400, 180);
    EXPECT_GT(red.red(), 250);
    EXPECT_LT(red.green() + red.blue(), 10);
    EXPECT_GT(white.red() + white.green() + white.blue(), 3 * 250) << "transparent areas come out white";

    answered();
    EXPECT_EQ(heard, (QStringList{"LOADING_STARTED", "LOADING_FINISHED", message("service.shared")}));

    // No token, secret, PIN or signature in any debug line.
    const QStringList secrets{"req-1",
                              "rs~1",
                              "42-acc",
                              "as+1",
                              "as%2B1",
                              rightPin,
                              QString::fromLatin1(consumerSecret),
                              QString::fromLatin1(consumerKey)};
    // The access token secret is listed both decoded and form-encoded, so logging the raw reply
    // would be caught as well.
    for (const QString& secret : secrets)
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();

    // Every share signs in anew: a new request token and the authorisation page again.
    heard.clear();
    share();
    answered();
    // Five requests came before, so index 5 is the first one of the second share.
    EXPECT_EQ(server.requests().at(5).path(), "/oauth/request_token");
    ASSERT_EQ(webViews.madeCount(), 2);
    EXPECT_EQ(webViews.lastRecord().loads,
              QList<QUrl>{QUrl("https://" + server.host() + "/oauth/authorize?oauth_token=req-2")});
    EXPECT_TRUE(pinField() && pinField()->text().isEmpty());
}

TEST_F(ShareTwitterTest, WithoutNetworkOnlyTheMessage) {
    service.isNetworkAvailable(false);
    service.share(halfTransparentCard(100, 100));
    // Gives anything the service might have put off until the next frame a chance to show up
    // before the checks.
    frame();
    EXPECT_EQ(heard, QStringList{message("error.network")});
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(webViews.madeCount(), 0);
}

TEST_F(ShareTwitterTest, AFailedRequestTokenEndsTheShareWithoutALayer) {
    struct Case {
        const char* what;
        Reply reply;
        double wait; // ms of the clock before the answer; -1: the server is gone
    };
    // The refused connection must stay last: it stops the server, which is not started again.
    const Case cases[] = {
        {"refused", Reply::text(401, "Desktop applications only support the oauth_callback value 'oob'"), 0},
        {"server error", Reply::text(503, "over capacity"), 0},
        {"no token in the reply", Reply::text(200, "<html>down</html>"), 0},
        {"no answer", Reply::stall(), 5000},
        {"refused connection", Reply::stall(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        // Replaces the whole queue, so a reply left over from one case cannot answer the next.
        twitter.scripted["/oauth/request_token"] = {c.reply, c.reply};
        const int before = server.requestCount();
        if (c.wait < 0) server.stop();
        share();
        if (c.wait > 0) {
            // The transfer time-out delivers the failure in its frame.
            ASSERT_TRUE(support::waitFor([&] { return server.requestCount() > before; }));
            clock.advance(c.wait);
        } else {
            answered();
        }
        EXPECT_EQ(heard, (QStringList{"LOADING_STARTED", "LOADING_FINISHED", message("error.unavailable")}));
        EXPECT_FALSE(layerShown());
        EXPECT_EQ(webViews.madeCount(), 0);
    }
}

TEST_F(ShareTwitterTest, AFailedStatusEndsTheShareWithTheMessage) {
    // The stalled reply yields no answer to wait for, so that pass moves the clock by the client's
    // 5000 ms instead of calling answered().
    for (const Reply& reply : {Reply::text(403, "duplicate"), Reply::text(500, "oops"), Reply::stall()}) {
        SCOPED_TRACE(reply.status);
        heard.clear();
        twitter.scripted["/1.1/statuses/update_with_media.json"] = {reply};
        const int before = server.requestCount();
        signInPage();
        sendPin(rightPin);
        answered();
        // Each pass makes three requests: request token, PIN and status.
        encodeAndPost(before + 3);
        if (reply.action == Reply::Action::Stall)
            clock.advance(5000); // the transfer time-out delivers the failure in its frame
        else
            answered();
        EXPECT_EQ(heard, (QStringList{"LOADING_STARTED", "LOADING_FINISHED", message("error.unavailable")}));
    }
}

TEST_F(ShareTwitterTest, CloseEndsTheShareWithoutAMessage) {
    signInPage();
    tap(closeButton());
    EXPECT_FALSE(layerShown());
    EXPECT_TRUE(webViews.lastRecord().disposed);
    EXPECT_EQ(heard, (QStringList{"LOADING_STARTED", "LOADING_FINISHED"}));
}

// Closing is the user's no: a PIN answer already on its way changes nothing, nothing is posted.
TEST_F(ShareTwitterTest, CloseAfterPinButBeforeTheAnswerPostsNothing) {
    // The right PIN would lead on to a post and the wrong one to a notice in the field, so both
    // answers are tried against a closed layer.
    for (const QString& pin : {rightPin, QStringLiteral("111")}) {
        SCOPED_TRACE(pin.toStdString());
        heard.clear();
        const int before = server.requestCount();
        signInPage();
        sendPin(pin);
        // Waits until the PIN has reached the server but runs no frame, so its answer is still
        // undelivered when the layer is closed.
        ASSERT_TRUE(support::waitFor([&] { return server.requestCount() == before + 2; }));
        tap(closeButton());
        EXPECT_EQ(heard, (QStringList{"LOADING_STARTED", "LOADING_FINISHED"}));
        // Twenty frames, 320 ms on the manual clock, with events drained in between, give the late
        // answer time to arrive and a wrongly started encoding time to post.
        for (int i = 0; i < 20; ++i) {
            frame();
            support::drainEvents();
        }
        EXPECT_EQ(heard, (QStringList{"LOADING_STARTED", "LOADING_FINISHED"}));
        EXPECT_EQ(server.requestCount(), before + 2) << "no status";
        EXPECT_FALSE(layerShown());
    }
}

// A server error or no answer on the PIN: the message while the layer stays, and the layer
// still takes a PIN after it.
TEST_F(ShareTwitterTest, AFailedPinRequestShowsTheMessageAndKeepsTheLayer) {
    // The first PIN gets the 502 and the second no answer; the third finds the queue empty and is
    // accepted by the default answer.
    twitter.scripted["/oauth/access_token"] = {Reply::text(502, "bad gateway"), Reply::stall()};
    signInPage();
    sendPin(rightPin);
    answered();
    // LOADING_FINISHED is absent because the share is still running; it comes after the later
    // successful post.
    EXPECT_EQ(heard, (QStringList{"LOADING_STARTED", message("error.unavailable")}));
    EXPECT_TRUE(pinField() && closeButton() && !webViews.lastRecord().disposed);

    // The message's popup comes above the layer while the layer's native views step aside.
    ui::PopUpManager& popUps = *window.popUps();
    display::Quad* info = popUps.addPopUp(std::make_unique<display::Quad>(200, 100));
    EXPECT_EQ(stage().getChildIndex(&popUps), stage().numChildren() - 1);
    EXPECT_TRUE(window.nativeStage().viewsAside());
    // Removing the popup must bring the native views back, since the sign-in goes on in the same
    // layer.
    popUps.removePopUp(info);
    EXPECT_FALSE(window.nativeStage().viewsAside());
    sendPin(rightPin);
    ASSERT_TRUE(support::waitFor([&] { return server.requestCount() == 3; }));
    clock.advance(5000); // the transfer time-out delivers the failure in its frame
    EXPECT_EQ(heard,
              (QStringList{"LOADING_STARTED", message("error.unavailable"), message("error.unavailable")}));
    EXPECT_TRUE(pinField());
    const int before = server.requestCount();
    sendPin(rightPin);
    answered();
    encodeAndPost(before + 2);
    answered();
    // Skips the start and the two error messages already checked, leaving what the successful
    // attempt added.
    EXPECT_EQ(heard.mid(3), (QStringList{"LOADING_FINISHED", message("service.shared")}));
}

TEST_F(ShareTwitterTest, CardsOf500OrMoreAreFittedInto500) {
    struct Case {
        QSize card, posted;
    };
    // The cases sit around the limit: 499 stays below it, 500 × 300 reaches it and keeps its size
    // but is still redrawn, and 300 × 1200 is scaled by its height, 300 × 500 / 1200 = 125.
    for (const Case& c : {Case{{499, 499}, {499, 499}}, Case{{500, 300}, {500, 300}},
                          Case{{1000, 750}, {500, 375}}, Case{{300, 1200}, {125, 500}}}) {
        const QImage card = halfTransparentCard(c.card.width(), c.card.height());
        share(card);
        EXPECT_EQ(service.photoBitmap().size(), c.posted);
        // Images that share the same pixel data have equal cache keys, so equality shows that the
        // card was not copied.
        EXPECT_EQ(service.photoBitmap().cacheKey() == card.cacheKey(), c.card == QSize(499, 499))
            << "a smaller card is posted as it is, not a copy";
        // Takes in the request token's answer, so it is not still pending when the next pass
        // shares.
        answered();
    }
}
