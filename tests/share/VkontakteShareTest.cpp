// The VK share: sign-in in the login layer, then the four requests against a loopback HTTPS server.
#include "ShareFixture.h"

#include "display/Events.h"
#include "net/FormBody.h"
#include "runtime/KeyboardEvent.h"
#include "services/share/vkontakte/ServiceShareVkontakte.h"
#include "support/LogCapture.h"

#include <QRegularExpression>

using namespace sharetest;
using support::LoopbackHttpServer;
using Reply = support::LoopbackHttpServer::Reply;

namespace {

// Must agree with the client_id written out in signIn(), which does not use this constant.
const QString APP_ID = QStringLiteral("1234567");
// Goes into requests one, three and four; the chain test also searches the log for it.
const QString TOKEN = QStringLiteral("533bacf01e11f55b536a565b57531ac114461ae8736d6506a3");
const QString USER = QStringLiteral("66748");

class VkontakteShareTest : public ShareFixture {
protected:
    // The two hosts can differ: sign-in stays on the fixture's server while apiHost moves only the
    // API calls. A subclass can so break the requests and still get through the redirect. A null
    // client means the fixture's http.
    explicit VkontakteShareTest(net::HttpClient* client = nullptr, QString apiHost = {})
        : service(window, client ? *client : http, webViews,
                  {server.host(), apiHost.isEmpty() ? server.host() : apiHost}, APP_ID) {
        service.setEventDispatcher(&bus);
    }

    // Reports the network as up first, so a test that needs it down must call the service
    // directly. The default card is wider than 500, so it is scaled down on the way.
    void share(const QImage& image = card(600, 400)) {
        service.isNetworkAvailable(true);
        service.share(image);
    }
    QString oauth() const { return QStringLiteral("https://") + server.host(); }
    // Compared byte for byte with the encoded address that was loaded, so the order of the pairs
    // and the unescaped redirect_uri both count.
    QByteArray signIn() const {
        return (oauth() + "/authorize?client_id=1234567&scope=photos,wall&redirect_uri=" + oauth() +
                "/blank.html&response_type=token")
            .toLatin1();
    }
    // VK's redirect: token, lifetime and user id in the fragment.
    void redirect(const QString& fragment = "access_token=" + TOKEN + "&expires_in=86400&user_id=" + USER) {
        // The view is gone once the layer is closed. A fatal assertion in a helper leaves only the
        // helper; the calling test runs on.
        ASSERT_TRUE(webViews.webView());
        webViews.webView()->changeLocation(QUrl(oauth() + "/blank.html#" + fragment));
    }
    // The four good replies.
    void answerAll() {
        // The upload address leads back to this server, with a query of its own, so request two
        // arrives here as well and its target can be checked.
        server.enqueue(json(R"({"response":{"upload_url":")" +
                            (oauth() + "/upload?act=do_add&aid=-14").toLatin1() +
                            R"(","album_id":-14,"user_id":66748}})"));
        // The photo value is a string that itself holds JSON. Once unescaped it reads
        // [{"photo":"2b1fd"}], and request three has to send that text on unchanged.
        server.enqueue(json(R"({"server":620127,"photo":"[{\"photo\":\"2b1fd\"}]","hash":"d8e0"})"));
        // This id comes back as the attachments value of request four.
        server.enqueue(json(R"({"response":[{"id":457239017,"owner_id":66748}]})"));
        server.enqueue(json(R"({"response":{"post_id":11}})"));
    }
    // Delivers answers until the share has ended or nothing more is asked.
    void runChain() {
        // Four deliveries are enough for the longest chain. A failed step sends FINISHED earlier
        // and ends the loop there.
        for (int step = 0; step < 4 && !bus.heard.contains(FINISHED); ++step) {
            // With nothing pending there is no answer to deliver; the caller's expectations then
            // show where the chain stopped.
            if (http.pendingCount() == 0) break;
            deliver();
        }
    }
    // True only with all three parts present, so a false result proves no more than that one of
    // them is missing.
    bool layerUp() { return service._background() && service._buttonBack() && service.webView(); }

    // As a member of the derived class it is destroyed before the fixture parts it was given.
    vorlix::ServiceShareVkontakte service;
    const QString shared = ShareBus::message("service.shared");
    const QString unavailable = ShareBus::message("error.unavailable");
};

TEST_F(VkontakteShareTest, ShareShowsTheSignInPageAndWaits) {
    share();
    EXPECT_EQ(bus.heard, QStringList{STARTED});
    EXPECT_TRUE(layerUp());
    ASSERT_EQ(webViews.lastRecord().loads.size(), 1);
    EXPECT_EQ(webViews.lastRecord().loads[0].toEncoded(), signIn());
    // The sign-in page itself does not start the chain.
    webViews.webView()->changeLocation(webViews.lastRecord().loads[0]);
    // Gives a wrongly started chain a frame to show itself before the counts are read.
    frame();
    EXPECT_EQ(http.pendingCount(), 0);
    EXPECT_TRUE(layerUp());
}

// Follows the values from reply to request: the upload address from reply one, the photo, server
// and hash from reply two, and the id from reply three.
TEST_F(VkontakteShareTest, TheChainSendsFourRequestsAndEndsShared) {
    answerAll();
    // Has to exist before share(), so that the log lines of sign-in and of every step are caught.
    support::LogCapture log;
    share();
    redirect();
    EXPECT_FALSE(layerUp()) << "the layer goes once the first request is under way";
    EXPECT_EQ(http.pendingCount(), 1);
    EXPECT_TRUE(webViews.lastRecord().disposed);
    runChain();
    // The first STARTED comes from share(), the second from the redirect that starts the chain.
    // FINISHED comes before the message.
    EXPECT_EQ(bus.heard, (QStringList{STARTED, STARTED, FINISHED, shared}));

    const auto& r = server.requests();
    // Fatal, because the checks below index all four requests.
    ASSERT_EQ(r.size(), 4);
    for (const auto& request : r)
        EXPECT_EQ(request.method, "POST");
    const QByteArray form = "application/x-www-form-urlencoded";
    EXPECT_EQ(r[0].target, "/method/photos.getWallUploadServer");
    EXPECT_EQ(r[0].header("Content-Type"), form);
    EXPECT_EQ(r[0].body, "user_id=66748&access_token=" + TOKEN.toLatin1());

    // The query of upload_url must survive; it is part of the target.
    EXPECT_EQ(r[1].target, "/upload?act=do_add&aid=-14");
    const QByteArray type = r[1].header("Content-Type");
    // The boundary differs from run to run, so it is read from the header and then used to build
    // the expected body.
    const auto boundary = QRegularExpression("^multipart/form-data; boundary=(\\d{1,9})$").match(type);
    ASSERT_TRUE(boundary.hasMatch()) << type.toStdString();
    const QByteArray b = boundary.captured(1).toLatin1();
    // Nine digits alone would let 999999999 through, so the upper bound is checked separately.
    EXPECT_LE(b.toLongLong(), 100000000);
    const QByteArray head = "--" + b +
                            "\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"test.png\"\r\n"
                            "Content-Type: image/png\r\n\r\n";
    const QByteArray tail = "\r\n--" + b + "--\r\n";
    ASSERT_TRUE(r[1].body.startsWith(head));
    ASSERT_TRUE(r[1].body.endsWith(tail));
    // What is left between head and tail must be the bare PNG. Even one stray byte in the framing
    // would already have failed the two checks above.
    const QImage png =
        QImage::fromData(r[1].body.mid(head.size(), r[1].body.size() - head.size() - tail.size()), "PNG");
    // The card is 600 by 400: the long side goes to 500, and 400 * 500 / 600 = 333.3 gives 333.
    EXPECT_EQ(png.size(), QSize(500, 333));
    EXPECT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(qAlpha(png.pixel(10, 10)), 0) << "the card's transparency survives";

    EXPECT_EQ(r[2].target, "/method/photos.saveWallPhoto");
    EXPECT_EQ(r[2].header("Content-Type"), form);
    // The photo text is percent-encoded: [ is %5B, { is %7B, a quote is %22 and a colon is %3A. In
    // %222b1fd the escape ends after %22 and the value 2b1fd follows.
    EXPECT_EQ(r[2].body, "user_id=66748&photo=%5B%7B%22photo%22%3A%222b1fd%22%7D%5D&server=620127&hash=d8e0"
                         "&access_token=" +
                             TOKEN.toLatin1());

    EXPECT_EQ(r[3].target, "/method/wall.post");
    EXPECT_EQ(r[3].header("Content-Type"), form);
    // Built with FormBody because the message has a space and a link to escape. The pairs must
    // stand in this order. Reply three's owner_id equals USER, so this body cannot tell which of
    // the two was used for owner_id.
    const net::FormBody post{{"user_id", USER.toLatin1()},
                             {"access_token", TOKEN.toLatin1()},
                             {"message", ("Vorlix " + vorlix::Constants::STORE_LINK).toUtf8()},
                             {"owner_id", USER.toLatin1()},
                             {"attachments", "457239017"}};
    EXPECT_EQ(r[3].body, post.encoded());

    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains(TOKEN)) << line.toStdString();
        EXPECT_FALSE(line.contains(USER)) << line.toStdString();
    }
}

// The pairs come in reverse and without expires_in, yet request one must be the same as in the
// full chain. Only that first step is run.
TEST_F(VkontakteShareTest, PairsAreReadByNameInAnyOrder) {
    answerAll();
    share();
    redirect("user_id=" + USER + "&access_token=" + TOKEN);
    ASSERT_EQ(http.pendingCount(), 1);
    deliver();
    EXPECT_EQ(server.requests()[0].body, "user_id=66748&access_token=" + TOKEN.toLatin1());
}

// A fourth reply that is not JSON still counts as shared. An error object or an error status in
// its place does not, as FourApiError and FourServerError show.
TEST_F(VkontakteShareTest, WhateverReplyFourHoldsTheShareIsDone) {
    server.enqueue(json(R"({"response":{"upload_url":")" + server.url("/upload").toEncoded() + R"("}})"));
    server.enqueue(json(R"({"server":1,"photo":"p","hash":"h"})"));
    server.enqueue(json(R"({"response":[{"id":5}]})"));
    server.enqueue(Reply::text(200, "not json at all"));
    share();
    redirect();
    // Stops one reply short, so the state just before the end can be checked.
    for (int i = 0; i < 3; ++i)
        deliver();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, STARTED})) << "the overlay stays on throughout the chain";
    deliver();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, STARTED, FINISHED, shared}));
}

// Addresses that are not the redirect: none starts the chain.
class NotTheRedirect : public VkontakteShareTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NotTheRedirect, LeavesThePageUp) {
    share();
    // The parameters are fixed text, while the server's host is known only when the test runs, so
    // HOST is filled in here.
    const QString address = QString::fromLatin1(GetParam()).replace("HOST", server.host());
    webViews.webView()->changeLocation(QUrl(address));
    frame();
    EXPECT_EQ(http.pendingCount(), 0) << address.toStdString();
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(layerUp());
    EXPECT_EQ(bus.heard, QStringList{STARTED});
}

// Each address misses in its own way: the expected address inside another site's query, then
// inside its path; the pairs in the query instead of the fragment; an error in place of a token;
// another page; plain http; another port.
INSTANTIATE_TEST_SUITE_P(
    Addresses, NotTheRedirect,
    ::testing::Values("https://evil.example/page?u=HOST/blank.html&access_token=x&user_id=1",
                      "https://evil.example/HOST/blank.html#access_token=x&expires_in=1&user_id=1",
                      "https://HOST/blank.html?access_token=x&user_id=1",
                      "https://HOST/blank.html#error=access_denied&error_description=user_denied",
                      "https://HOST/other.html#access_token=x&expires_in=1&user_id=1",
                      "http://HOST/blank.html#access_token=x&expires_in=1&user_id=1",
                      "https://127.0.0.1:1/blank.html#access_token=x&expires_in=1&user_id=1"));

struct Road {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<Reply> replies; // in step order; the last one ends the share
};

// Each road that ends in a failed step: the requests it took, then the overlay off and the message.
class FailedStep : public VkontakteShareTest, public ::testing::WithParamInterface<Road> {};

TEST_P(FailedStep, EndsWithUnavailable) {
    const Road& road = GetParam();
    // A copy, because the parameter is const and the body is changed below.
    for (Reply reply : road.replies) {
        // Puts in this server's upload address. The match is case-sensitive, so the upload_url key
        // stays as it is, and bodies without the mark are unchanged.
        reply.body.replace("UPLOAD", server.url("/upload").toEncoded());
        server.enqueue(reply);
    }
    share();
    redirect();
    runChain();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, STARTED, FINISHED, unavailable}));
    // Each road lists one reply per request, so TwoWithoutPhoto must stop after two requests.
    EXPECT_EQ(server.requestCount(), static_cast<int>(road.replies.size())) << "no further step is sent";
    EXPECT_EQ(http.pendingCount(), 0);
}

// Good replies for the steps that come before the failing one. They hold just the fields that the
// next step needs.
const Reply ONE = json(R"({"response":{"upload_url":"UPLOAD"}})");
const Reply TWO = json(R"({"server":1,"photo":"p","hash":"h"})");
const Reply THREE = json(R"({"response":[{"id":5}]})");

// A road starts with the good replies up to its failing step. OneUploadUrlInTheClear must end
// without an upload, as the address is not https. ThreeFirstWithoutId has an id in the second
// entry, which must not make up for the first. FourApiError differs from a reply that cannot be
// read: it parses, and its error ends the share as failed.
INSTANTIATE_TEST_SUITE_P(
    Roads, FailedStep,
    ::testing::Values(
        Road{"OneNotJson", {Reply::text(200, "<html>busy</html>", "text/html")}},
        Road{"OneWithoutResponse", {json(R"({"error":{"error_code":5}})")}},
        Road{"OneWithoutUploadUrl", {json(R"({"response":{"album_id":-14}})")}},
        Road{"OneUploadUrlInTheClear", {json(R"({"response":{"upload_url":"http://127.0.0.1/u"}})")}},
        Road{"OneServerError", {json("{}", 500)}},
        Road{"TwoWithoutPhoto", {ONE, json(R"({"server":1,"hash":"h"})")}},
        Road{"TwoWithoutServer", {ONE, json(R"({"photo":"p","hash":"h"})")}},
        Road{"TwoWithoutHash", {ONE, json(R"({"server":1,"photo":"p"})")}},
        Road{"TwoServerError", {ONE, Reply::text(503, "busy")}},
        Road{"ThreeEmptyResponse", {ONE, TWO, json(R"({"response":[]})")}},
        Road{"ThreeFirstWithoutId", {ONE, TWO, json(R"({"response":[{"owner_id":1},{"id":2}]})")}},
        Road{"ThreeClientError", {ONE, TWO, json("{}", 404)}},
        Road{"FourApiError", {ONE, TWO, THREE, json(R"({"error":{"error_code":214}})")}},
        Road{"FourServerError", {ONE, TWO, THREE, Reply::text(502, "bad gateway")}}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

TEST_F(VkontakteShareTest, AStalledRequestTimesOut) {
    server.stall();
    share();
    redirect();
    // Waits until the server really has the request, so that what runs out afterwards is the wait
    // for an answer.
    ASSERT_TRUE(support::waitFor([&] { return server.requestCount() == 1; }));
    // Goes on in steps of 1000 ms, at most eight, and stops as soon as the share has ended.
    for (int i = 0; i < 8 && !bus.heard.contains(FINISHED); ++i)
        frame(1000);
    EXPECT_EQ(bus.heard, (QStringList{STARTED, STARTED, FINISHED, unavailable}));
}

// A port on which nothing listens any more.
QString closedHost() {
    // Starting a server and stopping it again gives an address that was just in use, with no fixed
    // port that something else might hold.
    LoopbackHttpServer closed{LoopbackHttpServer::Transport::Tls};
    closed.stop();
    return closed.host();
}

class RefusedConnection : public VkontakteShareTest {
protected:
    // Only the API host is dead. Sign-in still uses the live server, so the redirect is accepted
    // and the first request is the one that fails.
    RefusedConnection()
        : VkontakteShareTest(nullptr, closedHost()) {}
};

TEST_F(RefusedConnection, EndsWithUnavailable) {
    share();
    redirect();
    runChain();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, STARTED, FINISHED, unavailable}));
}

class UntrustedServer : public VkontakteShareTest {
protected:
    // Base classes are constructed before members, so the client does not exist yet when its
    // address is passed. The service may keep the reference but must not use the client during
    // construction.
    UntrustedServer()
        : VkontakteShareTest(&trustsNothing) {}
    net::HttpClient trustsNothing{clock, {5000, {}}};
};

TEST_F(UntrustedServer, EndsWithUnavailableAndSendsNothing) {
    answerAll();
    share();
    redirect();
    // runChain() watches the fixture's http, which this service does not use, so the test waits on
    // its own client. The frame after it lets the result through to the service.
    ASSERT_TRUE(support::waitFor([&] { return trustsNothing.arrivedCount() == 1; }));
    frame();
    EXPECT_EQ(bus.heard, (QStringList{STARTED, STARTED, FINISHED, unavailable}));
    EXPECT_EQ(server.requestCount(), 0) << "no request reached an unverified peer";
}

TEST_F(VkontakteShareTest, WithoutNetworkOnlyTheMessage) {
    // Not through the share() helper, which would report the network as up again.
    service.isNetworkAvailable(false);
    service.share(card(100, 100));
    // Neither STARTED nor FINISHED: the overlay is never switched on, so there is nothing to
    // switch off.
    EXPECT_EQ(bus.heard, QStringList{ShareBus::message("error.network")});
    EXPECT_EQ(webViews.madeCount(), 0);
    EXPECT_FALSE(service._background());
}

// A card's size and the size its picture must have when it is ready for upload.
struct Fit {
    QSize card;
    QSize uploaded;
};

class PictureFit : public VkontakteShareTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(PictureFit, LongSideBoundAt500) {
    // Kept for the pointer comparison below. Copies of a QImage share their pixels until one is
    // changed, so equal constBits() means the card itself was taken and not a redrawn picture.
    const QImage image = card(GetParam().card.width(), GetParam().card.height());
    share(image);
    // The picture is ready as soon as share() returns; no sign-in or request is needed for it.
    EXPECT_EQ(service.photoBitmap().size(), GetParam().uploaded);
    // Under the bound the card goes itself; at it, a redrawn picture.
    EXPECT_EQ(service.photoBitmap().constBits() == image.constBits(),
              GetParam().card.width() < 500 && GetParam().card.height() < 500);
}

// 499 is the largest side under the bound. 500 by 300 keeps its size but is redrawn. 1000 by 750
// is halved to 500 by 375, and for 300 by 1200 the height leads: 300 * 500 / 1200 = 125.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureFit,
                         ::testing::Values(Fit{{499, 499}, {499, 499}}, Fit{{500, 300}, {500, 300}},
                                           Fit{{1000, 750}, {500, 375}}, Fit{{300, 1200}, {125, 500}}),
                         [](const ::testing::TestParamInfo<Fit>& info) {
                             return "Card" + std::to_string(info.param.card.width()) + "x" +
                                    std::to_string(info.param.card.height());
                         });

TEST_F(VkontakteShareTest, CloseDuringSignInEndsTheShareAndTheNextShowsANewLayer) {
    share();
    // Counted with the layer up, so the closed state is measured against it and the reopened one
    // must match it.
    const int children = stage().numChildren();
    // Back does not close the layer.
    runtime::KeyboardEvent back(runtime::KeyboardEvent::KEY_DOWN, runtime::KeyboardEvent::BACK);
    window.nativeStage().dispatchEvent(back);
    EXPECT_TRUE(layerUp());

    service._buttonBack()->dispatchEventWith(display::Events::TRIGGERED);
    // Closing by hand ends with FINISHED alone; neither the shared nor the unavailable message
    // follows.
    EXPECT_EQ(bus.heard, (QStringList{STARTED, FINISHED}));
    // Stricter than a false layerUp(): all three parts must be gone.
    EXPECT_FALSE(service._background() || service._buttonBack() || service.webView());
    // The record outlives its view, so it can still be read here.
    EXPECT_TRUE(webViews.lastRecord().disposed);
    EXPECT_EQ(stage().numChildren(), children - 2);

    share();
    EXPECT_EQ(webViews.madeCount(), 2);
    // This is the new view's record, so it holds one load and not two.
    EXPECT_EQ(webViews.lastRecord().loads.size(), 1);
    EXPECT_TRUE(layerUp());
    EXPECT_EQ(stage().numChildren(), children);
}

// Sharing again while the layer is up keeps the view and loads the sign-in page once more; STARTED
// is sent again without a FINISHED between.
TEST_F(VkontakteShareTest, ASecondShareReloadsTheSamePage) {
    share();
    const int children = stage().numChildren();
    share();
    EXPECT_EQ(webViews.madeCount(), 1);
    EXPECT_EQ(webViews.lastRecord().loads.size(), 2);
    EXPECT_EQ(webViews.lastRecord().loads[1].toEncoded(), signIn());
    EXPECT_EQ(stage().numChildren(), children) << "no second layer";
    EXPECT_EQ(bus.heard, (QStringList{STARTED, STARTED}));
}

} // namespace
