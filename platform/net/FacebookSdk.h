#pragma once

#include "net/HttpClient.h"
#include "runtime/FrameClock.h"
#include "runtime/Subscription.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace runtime {
class NativeStage;
class WebView;
} // namespace runtime

namespace net {

struct FacebookHosts {
    QString web = QStringLiteral("www.facebook.com"); // the OAuth dialog and its redirect
    QString graph = QStringLiteral("graph.facebook.com");
};

// Facebook for the app: start-up, the session of this run, sign-in through the OAuth dialog in a web view
// the caller owns, and Graph uploads. The session is kept in memory only; there is none at start. Every
// callback runs once, in a later frame, never inside the call that started the work, and none runs once the
// SDK is gone.
class FacebookSdk {
public:
    using Hosts = FacebookHosts;
    struct Session {
        QString accessToken;
    };
    struct Result {
        bool success = false;
        QString error;      // why it failed, for debug lines; empty on success
        QJsonObject answer; // a Graph call's JSON answer, when one came
    };
    struct PhotoParams {
        QByteArray image; // PNG bytes
        QString fileName;
        QString message;
        QString accessToken;
    };
    using StartCallback = std::function<void(bool started)>;
    using Callback = std::function<void(const Result&)>;

    // Hosts may carry a port ("127.0.0.1:8443"). `clock` and `http` must outlive the SDK; `http` brings the
    // trust and the transfer time-out of the Graph calls.
    FacebookSdk(runtime::FrameClock& clock, HttpClient& http, QString appId, Hosts hosts = {});
    ~FacebookSdk();
    FacebookSdk(const FacebookSdk&) = delete;
    FacebookSdk& operator=(const FacebookSdk&) = delete;

    // `done` learns whether there is an application identifier to sign in with.
    void startUp(StartCallback done);

    // The session a login gave in this run, until the Graph host refuses its token.
    std::optional<Session> currentSession() const;

    // Shows the OAuth dialog for `permissions` in `view`, made visible (and fitted to the stage when it has
    // no viewport yet), and waits for the redirect to the web host's login_success page: its fragment's
    // access token makes the session; an error, or no token, fails. The view is hidden when the login ends.
    // The SDK touches the view only until then. A view disposed while the login waits ends the login without
    // a callback. A new login ends one still waiting as a failure.
    void login(runtime::NativeStage& stage, const QStringList& permissions, runtime::WebView& view,
               Callback done);

    // POST to the Graph host's `path` ("me/photos"), multipart/form-data: "access_token", "message", and
    // the image as the PNG file part "image" named `fileName`. Success is a 2xx JSON answer with an "id".
    // An answer that refuses the token as invalid drops the session of that token.
    void graphCall(const QString& path, const PhotoParams& params, Callback done);

    // The OAuth dialog's address for these permissions, and the redirect it is asked to end on.
    QUrl dialogUrl(const QStringList& permissions) const;
    QUrl redirectUrl() const;

private:
    struct Login;
    void examine(const QUrl& location);
    void endLogin(Result result);
    bool isRedirect(const QUrl& location) const;
    // Runs `call` in a later frame, unless the SDK goes first.
    void later(std::function<void()> call);
    void readGraphAnswer(const HttpResponse& response, const QString& token, Result& result);

    runtime::FrameClock& _clock;
    HttpClient& _http;
    QString _appId;
    Hosts _hosts;
    std::optional<Session> _session;
    std::unique_ptr<Login> _login;
    std::map<quint64, runtime::Subscription> _work;
    quint64 _nextWork = 1;
};

} // namespace net
