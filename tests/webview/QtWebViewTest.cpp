/*
 * Drives a real web view against local TLS servers and records its complete, error and location
 * notices. TrustingHome must be in place before the view is made, so that the engine accepts the
 * test certificate. The single test then loads a good page, a refused address and a redirecting
 * page in turn, waiting for each notice before the next load. At the end it checks that the view
 * is gone and that the log hides the values in addresses.
 */
#include "runtime/QtWebView.h"
#include "runtime/NativeStage.h"
#include "runtime/QtWebViewFactory.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

using namespace runtime;
using support::LoopbackHttpServer;

namespace {

// The web engine trusts what NSS trusts for the user: HOME points at a folder whose NSS database trusts the
// test CA, so nothing of the machine is read or changed. Restores HOME when it goes.
class TrustingHome {
public:
    // Each step runs only if the one before it worked, and _ready keeps the outcome. The database
    // is addressed by its full path, so certutil can run before HOME is switched.
    TrustingHome()
        : _oldHome(qgetenv("HOME")) {
        const QString db = _home.filePath(QStringLiteral(".pki/nssdb"));
        const QString ca = _home.filePath(QStringLiteral("ca.pem"));
        QFile file(ca);
        _ready = QDir().mkpath(db) && file.open(QIODevice::WriteOnly) &&
                 file.write(support::testCaCertificate().toPem()) > 0;
        file.close();
        // The -N call creates the database and -A adds the certificate to it, so their order
        // matters. The C in the first trust field makes it a trusted issuer of TLS server
        // certificates.
        _ready = _ready && certutil({"-d", "sql:" + db, "-N", "--empty-password"}) &&
                 certutil({"-d", "sql:" + db, "-A", "-t", "C,,", "-n", "vorlix-test-ca", "-i", ca});
        qputenv("HOME", _home.path().toUtf8());
    }
    // Runs before the members are destroyed, so HOME no longer points at the temporary folder when
    // that folder is deleted.
    ~TrustingHome() { qputenv("HOME", _oldHome); }
    bool ready() const { return _ready; }

private:
    static bool certutil(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("certutil"), arguments);
        // A program that cannot start, runs over 30 seconds, crashes or returns a nonzero code
        // counts as failure alike.
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QByteArray _oldHome;
    QTemporaryDir _home;
    bool _ready = false;
};

LoopbackHttpServer::Reply page(const QByteArray& body) {
    return LoopbackHttpServer::Reply::text(200, "<!doctype html><html><body>" + body + "</body></html>",
                                           "text/html");
}

} // namespace

// The engine's notices on a loopback HTTPS site: a page completes, a refused connection fails, and a script
// redirect is reported with its fragment; the view is destroyed from within that notice, as a sign-in does.
TEST(QtWebView, ReportsPagesFailuresAndAScriptRedirectWithItsFragment) {
    // Skipped before anything is set up, as without the tool the home could not be readied.
    if (QStandardPaths::findExecutable(QStringLiteral("certutil")).isEmpty())
        GTEST_SKIP() << "certutil (Debian package libnss3-tools) is needed to trust the test CA";
    support::LogCapture log;
    TrustingHome home;
    ASSERT_TRUE(home.ready());
    // The same text is written into the redirect script, expected in the location notice and
    // searched for in the log.
    const QString fragment = QStringLiteral("access_token=53bbf5d5390d71d387f52f559a6ab064a0a5aaed3"
                                            "&expires_in=86400&user_id=8492");
    LoopbackHttpServer server(LoopbackHttpServer::Transport::Tls);
    server.setHandler([&](const LoopbackHttpServer::Request& request) {
        if (request.path() == "/start") return page("start");
        // A browser does not send the fragment to the server, so the request for /blank.html comes
        // without it and the location notice is where the test can see it.
        if (request.path() == "/authorize")
            return page("<script>location.replace('/blank.html#" + fragment.toLatin1() + "');</script>");
        if (request.path() == "/blank.html") return page("");
        return LoopbackHttpServer::Reply::text(404, "");
    });
    // Started and stopped again, which leaves an address whose connections are refused.
    LoopbackHttpServer closed(LoopbackHttpServer::Transport::Tls);
    closed.stop();

    NativeStage stage(NativeStage::Options{QSize(360, 640), true});
    QElapsedTimer clock;
    clock.start();
    // Optional so that the test can destroy the factory itself, before it reads the log.
    std::optional<QtWebViewFactory> factory(stage);
    std::unique_ptr<WebView> view = factory->makeWebView();
    const qint64 made = clock.elapsed();
    // QPointer turns null when the widget is deleted, which lets the test watch for a deletion it
    // does not cause directly.
    QPointer<QWidget> widget = static_cast<QtWebView&>(*view).widget();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(stage.containsNativeChild(widget));
    const double dpr = stage.devicePixelRatio();
    // The view port is given in device pixels and the widget's geometry in logical ones. At a
    // ratio of 2, a port of 720 by 1040 at y 240 gives a widget of 360 by 520 at y 120.
    view->setViewPort(QRectF(0, 120 * dpr, 360 * dpr, 520 * dpr));
    EXPECT_EQ(widget->geometry(), QRect(0, 120, 360, 520));
    view->setVisible(false);
    EXPECT_FALSE(widget->isVisibleTo(stage.window()));
    view->setVisible(true);
    EXPECT_TRUE(widget->isVisible());

    QList<QUrl> locations, completes;
    QList<WebViewError> errors;
    // Declared after the lists its listeners write to, so the subscriptions end before the lists
    // do.
    Lifetime lifetime;
    lifetime += view->onComplete([&](const QUrl& url) { completes << url; });
    lifetime += view->onError([&](const WebViewError& error) { errors << error; });
    lifetime += view->onLocationChange([&](const QUrl& url) {
        locations << url;
        // The address is stored first; the reset then destroys the view while it is still giving
        // this notice. The empty pointer is also what the last wait looks for.
        if (url.path() == "/blank.html") view.reset();
    });

    const qint64 loadStart = clock.elapsed();
    view->loadUrl(server.url("/start"));
    // An error ends the wait too, so a failed load is reported at once by the check on errors
    // below rather than after a minute.
    ASSERT_TRUE(support::waitFor([&] { return !completes.isEmpty() || !errors.isEmpty(); }, 60000));
    std::cout << "[ measure  ] engine start " << made << " ms, first page " << clock.elapsed() - loadStart
              << " ms\n";
    ASSERT_TRUE(errors.isEmpty()) << errors[0].code << " " << errors[0].text.toStdString();
    EXPECT_EQ(completes, QList<QUrl>{server.url("/start")});

    view->loadUrl(closed.url("/start"));
    ASSERT_TRUE(support::waitFor([&] { return !errors.isEmpty(); }, 30000));
    EXPECT_EQ(errors[0].url, closed.url("/start"));
    EXPECT_NE(errors[0].code, 0);
    EXPECT_FALSE(errors[0].text.isEmpty());

    // Cleared so that the list holds just what the redirecting load brings; errors keeps the
    // refused connection.
    completes.clear();
    QUrl authorize = server.url("/authorize");
    authorize.setQuery("client_id=5512345&response_type=token");
    view->loadUrl(authorize);
    // The lambda runs only if the wait fails, and then lists the addresses, requests and errors
    // seen so far.
    ASSERT_TRUE(support::waitFor([&] { return !view; }, 30000)) << [&] {
        QStringList heard;
        for (const QUrl& url : locations)
            heard << url.toString();
        for (const auto& request : server.requests())
            heard << request.target;
        for (const auto& error : errors)
            heard << error.text;
        return heard.join(' ').toStdString();
    }();
    ASSERT_FALSE(locations.isEmpty());
    EXPECT_EQ(locations.back().toString(), server.url("/blank.html").toString() + "#" + fragment);
    EXPECT_EQ(locations.back().fragment(), fragment);

    // Gone from the stage at once, deleted by the event loop; no notice after it.
    EXPECT_FALSE(stage.containsNativeChild(widget));
    ASSERT_TRUE(support::waitFor([&] { return widget.isNull(); }));
    // The total before the event queue is drained is the baseline; a notice from the destroyed
    // view would raise it.
    const auto heard = locations.size() + completes.size() + errors.size();
    support::drainEvents();
    EXPECT_EQ(locations.size() + completes.size() + errors.size(), heard);
    // Destroyed once the widget is gone and before the log is read, so that a complaint about a
    // profile released too early would show in the last check.
    factory.reset();

    // Names and paths stay readable in the log while the values of the query and the fragment
    // become dots.
    EXPECT_TRUE(log.contains("/blank.html#..."));
    EXPECT_TRUE(log.contains("client_id=...&response_type=..."));
    EXPECT_FALSE(log.contains("53bbf5d5390d71d387f52f559a6ab064a0a5aaed3"));
    EXPECT_FALSE(log.contains("5512345"));
    EXPECT_FALSE(log.contains("Release of profile requested"));
}
