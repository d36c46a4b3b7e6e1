/*
 * Checks which notices a web view passes on, what is left of it after dispose() or destruction,
 * and how NativeStage stacks its children. FakeWebView plays the browser: changeLocation(),
 * failLoad() and completeLoad() stand for page events, and Heard collects what listeners receive.
 * The factory's record stays readable after the view is gone, so tests look there for the orders
 * that got through.
 */
#include "runtime/NativeStage.h"
#include "runtime/NativeView.h"
#include "support/FakeWebView.h"
#include "support/FakeWebViewFactory.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace runtime;
using support::FakeWebView;

namespace {

// The handlers capture this object's address, so it must not be copied or moved after listenTo().
// The lifetime is declared last and thus ends before the lists the handlers fill.
struct Heard {
    QList<QUrl> locations;
    QList<WebViewError> errors;
    QList<QUrl> completes;
    Lifetime lifetime;

    void listenTo(WebView& view) {
        lifetime += view.onLocationChange([this](const QUrl& url) { locations << url; });
        lifetime += view.onError([this](const WebViewError& error) { errors << error; });
        lifetime += view.onComplete([this](const QUrl& url) { completes << url; });
    }
    int total() const { return int(locations.size() + errors.size() + completes.size()); }
};

} // namespace

TEST(WebView, PassesNoticesOnButNotTheEmptyAddressOfAViewThatGoes) {
    FakeWebView view;
    Heard heard;
    heard.listenTo(view);
    const QUrl redirect("https://127.0.0.1/blank.html#access_token=t0&expires_in=86400&user_id=7");
    view.changeLocation(redirect);
    view.changeLocation(QUrl());
    view.failLoad(QUrl("https://127.0.0.1/x"), -6, "refused");
    view.completeLoad(redirect);
    // Two location changes were sent, but the empty one is swallowed by the view.
    ASSERT_EQ(heard.locations.size(), 1);
    EXPECT_EQ(heard.locations[0].fragment(), "access_token=t0&expires_in=86400&user_id=7");
    ASSERT_EQ(heard.errors.size(), 1);
    EXPECT_EQ(heard.errors[0].url, QUrl("https://127.0.0.1/x"));
    EXPECT_EQ(heard.errors[0].code, -6);
    EXPECT_EQ(heard.errors[0].text, "refused");
    EXPECT_EQ(heard.completes, QList<QUrl>{redirect});
}

TEST(WebView, ADisposedViewTakesNoOrdersAndSendsNoNotices) {
    support::FakeWebViewFactory factory;
    std::unique_ptr<WebView> made = factory.makeWebView();
    auto& view = static_cast<FakeWebView&>(*made);
    Heard heard;
    heard.listenTo(view);
    view.setViewPort(QRectF(0, 120, 540, 840));
    view.loadUrl(QUrl("https://127.0.0.1/login"));
    view.dispose();
    EXPECT_TRUE(view.isDisposed());
    EXPECT_TRUE(factory.lastRecord().disposed);

    // From here each order and each page event must leave no trace: the record keeps one load and
    // one view port, and the view still reports the port and visibility it had when disposed.
    view.loadUrl(QUrl("https://127.0.0.1/again"));
    view.setViewPort(QRectF(0, 0, 10, 10));
    view.setVisible(false);
    view.changeLocation(QUrl("https://127.0.0.1/late"));
    view.failLoad(QUrl("https://127.0.0.1/late"));
    view.completeLoad(QUrl("https://127.0.0.1/late"));
    EXPECT_EQ(heard.total(), 0);
    const auto& record = factory.lastRecord();
    EXPECT_EQ(record.loads, QList<QUrl>{QUrl("https://127.0.0.1/login")});
    EXPECT_EQ(record.viewPorts, QList<QRectF>{QRectF(0, 120, 540, 840)});
    EXPECT_TRUE(record.visibility.isEmpty());
    EXPECT_EQ(view.viewPort(), QRectF(0, 120, 540, 840));
    EXPECT_TRUE(view.isVisible());

    // The factory follows the view without owning it: its pointer becomes null, while the count of
    // views made stays.
    made.reset();
    EXPECT_EQ(factory.webView(), nullptr);
    EXPECT_EQ(factory.madeCount(), 1);
}

// A service closes its sign-in layer from the location notice that brought the token.
TEST(WebView, AListenerMayDisposeOrDestroyTheViewWithinANotice) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "dispose");
        support::FakeWebViewFactory factory;
        std::unique_ptr<WebView> view = factory.makeWebView();
        int first = 0, second = 0;
        Lifetime lifetime;
        // This handler runs first and ends the view in the middle of the notice. The second one
        // must then be skipped, and after reset() the sender may not touch the destroyed view.
        lifetime += view->onLocationChange([&](const QUrl&) {
            ++first;
            if (destroy)
                view.reset();
            else
                view->dispose();
        });
        lifetime += view->onLocationChange([&](const QUrl&) { ++second; });
        factory.webView()->changeLocation(QUrl("https://127.0.0.1/blank.html#access_token=t"));
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 0);
        EXPECT_TRUE(factory.lastRecord().disposed);
        // A disposed view still exists, so the factory still finds it; a destroyed one is gone.
        EXPECT_EQ(factory.webView() == nullptr, destroy);
    }
}

// Whoever holds a view it does not own hears once that the view went, by dispose or by destruction.
TEST(WebView, TellsItsHoldersOnceWhenItGoes) {
    for (const bool disposeFirst : {false, true}) {
        SCOPED_TRACE(disposeFirst ? "disposed, then destroyed" : "destroyed");
        auto view = std::make_unique<FakeWebView>();
        int gone = 0;
        // Even with two dispose() calls followed by destruction the count stays at 1.
        Subscription heard = view->onDispose([&] { ++gone; });
        if (disposeFirst) {
            view->dispose();
            EXPECT_EQ(gone, 1);
            view->dispose();
        }
        view.reset();
        EXPECT_EQ(gone, 1);
    }
}

TEST(NativeStage, ATopChildStaysAboveChildrenAddedAfterIt) {
    // The stage comes first so that it is destroyed last. Its children live on the stack, and a
    // parent that went before them would try to delete them.
    NativeStage stage(NativeStage::Options{QSize(360, 640), false});
    QWidget below, web, other;
    stage.addNativeChild(&below);
    stage.addTopNativeChild(&web);
    NativeView spinner;
    spinner.addTo(stage);
    stage.addNativeChild(&other);
    // Qt keeps child widgets in stacking order, lowest first, so a larger index means further up.
    const auto order = [&](const QObject* child) { return stage.window()->children().indexOf(child); };
    EXPECT_GT(order(&web), order(&below));
    EXPECT_GT(order(&web), order(&other));
    EXPECT_FALSE(web.testAttribute(Qt::WA_TransparentForMouseEvents));

    // Off the stage it is an ordinary widget again.
    stage.removeNativeChild(&web);
    stage.addNativeChild(&web);
    // Adding a child that is already there brings it to the front, now above `web` too, which has
    // lost its top place.
    stage.addNativeChild(&other);
    EXPECT_GT(order(&other), order(&web));
}
