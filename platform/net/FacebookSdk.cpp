/*
 * Signs in through an OAuth dialog in a web view and posts images to the Graph host. A login goes
 * from login() through examine(), which checks the addresses the view reports, to endLogin(); an
 * upload goes from graphCall() to readGraphAnswer(). The two meet in _session, which a login sets
 * and a refused token clears. Work in flight is held in _work under a running number, and each
 * callback takes its own entry out before it calls the caller.
 */
#include "net/FacebookSdk.h"

#include "net/MultipartBody.h"
#include "net/internal/Logging.h"
#include "runtime/NativeStage.h"
#include "runtime/WebView.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace net {

namespace {

const QString loginSuccessPath = QStringLiteral("/connect/login_success.html");

// Graph error codes that mean the token itself is no good: invalid or expired, and an invalid session.
bool refusesToken(int status, int code) {
    return status == 401 || code == 190 || code == 102;
}

FacebookSdk::Result failure(QString error) {
    return {false, std::move(error), {}};
}

} // namespace

// State of the one login that is waiting; _login is null at other times. The view belongs to the
// caller, and the listeners end with this object.
struct FacebookSdk::Login {
    runtime::WebView* view = nullptr;
    Callback done;
    runtime::Lifetime listening;
};

FacebookSdk::FacebookSdk(runtime::FrameClock& clock, HttpClient& http, QString appId, Hosts hosts)
    : _clock(clock)
    , _http(http)
    , _appId(std::move(appId))
    , _hosts(std::move(hosts)) {}

FacebookSdk::~FacebookSdk() = default;

void FacebookSdk::later(std::function<void()> call) {
    // The number lets the callback find and erase its own entry; without that, _work would grow
    // with each call. No member is used after call().
    const quint64 id = _nextWork++;
    _work[id] = _clock.callLater(0, [this, id, call = std::move(call)] {
        _work.erase(id);
        call();
    });
}

void FacebookSdk::startUp(StartCallback done) {
    const bool started = !_appId.isEmpty();
    qCDebug(lcNet) << "facebook start-up" << (started ? "done" : "without an application identifier");
    later([started, done = std::move(done)] {
        if (done) done(started);
    });
}

std::optional<FacebookSdk::Session> FacebookSdk::currentSession() const {
    return _session;
}

QUrl FacebookSdk::redirectUrl() const {
    return HttpRequest::https(_hosts.web, loginSuccessPath);
}

QUrl FacebookSdk::dialogUrl(const QStringList& permissions) const {
    QUrl url = HttpRequest::https(_hosts.web, QStringLiteral("/dialog/oauth"));
    // Encoded by hand so that reserved characters inside a value cannot be read as part of the
    // query: "://" in the redirect becomes "%3A%2F%2F" and the comma between permissions "%2C".
    // StrictMode takes the text as already encoded.
    const QByteArray query = "client_id=" + QUrl::toPercentEncoding(_appId) +
                             "&redirect_uri=" + QUrl::toPercentEncoding(redirectUrl().toString()) +
                             "&scope=" + QUrl::toPercentEncoding(permissions.join(QLatin1Char(','))) +
                             "&response_type=token";
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

bool FacebookSdk::isRedirect(const QUrl& location) const {
    const QUrl expected = redirectUrl();
    // Compared part by part, because the real redirect carries its answer in the query or
    // fragment. The default of 443 makes an address with ":443" equal to one without a port.
    return location.scheme() == QLatin1String("https") && location.userInfo().isEmpty() &&
           location.host().compare(expected.host(), Qt::CaseInsensitive) == 0 &&
           location.port(443) == expected.port(443) && location.path() == expected.path();
}

void FacebookSdk::login(runtime::NativeStage& stage, const QStringList& permissions, runtime::WebView& view,
                        Callback done) {
    // Must come before the new Login is stored, as endLogin() works on _login. It also hides the
    // old view, which is shown again below if it is the same one.
    if (_login) endLogin(failure(QStringLiteral("a new login began")));
    // No Login exists yet, so the failure goes straight through later() instead of endLogin(),
    // which needs one.
    if (_appId.isEmpty() || view.isDisposed()) {
        const QString why = _appId.isEmpty() ? QStringLiteral("no application identifier")
                                             : QStringLiteral("the web view is disposed");
        qCDebug(lcNet) << "facebook login failed:" << why;
        later([done = std::move(done), why] {
            if (done) done(failure(why));
        });
        return;
    }

    _login = std::make_unique<Login>();
    _login->view = &view;
    _login->done = std::move(done);
    // Connected before loadUrl(), so no change of address is missed.
    _login->listening += view.onLocationChange([this](const QUrl& location) { examine(location); });
    // endLogin() would call setVisible() on the view that is going, so the login is just dropped.
    _login->listening += view.onDispose([this] {
        qCDebug(lcNet) << "facebook login abandoned: its web view went";
        _login.reset();
    });

    if (view.viewPort().isEmpty()) view.setViewPort(QRectF(0, 0, stage.stageWidth(), stage.stageHeight()));
    view.setVisible(true);
    const QUrl dialog = dialogUrl(permissions);
    qCDebug(lcNet) << "facebook login:" << HttpClient::loggableUrl(dialog);
    view.loadUrl(dialog);
}

void FacebookSdk::examine(const QUrl& location) {
    // Pages of the dialog itself also end up here; they are ignored and the login goes on waiting.
    if (!isRedirect(location)) return;
    const QUrlQuery query(location);
    // Split while still encoded, then decoded item by item: "access_token=a%26b" gives "a&b",
    // whereas decoding first would cut the token to "a".
    const QUrlQuery fragment(location.fragment(QUrl::FullyEncoded));
    // Errors are looked for in both parts and before the token, so a redirect that carries both
    // counts as a failure.
    for (const QUrlQuery* part : {&query, &fragment}) {
        if (part->hasQueryItem(QStringLiteral("error")))
            return endLogin(failure(QStringLiteral("refused: ") +
                                    part->queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded)));
    }
    const QString token = fragment.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    if (token.isEmpty()) return endLogin(failure(QStringLiteral("no access token in the redirect")));
    // Stored before endLogin(), so currentSession() has it when the callback runs.
    _session = Session{token};
    endLogin({true, {}, {}});
}

void FacebookSdk::endLogin(Result result) {
    // Needs a waiting login. Moving it out first leaves _login null, so a new login can begin, and
    // clearing the listeners stops further addresses from reaching examine().
    std::unique_ptr<Login> login = std::move(_login);
    login->listening.clear();
    login->view->setVisible(false);
    if (result.success)
        qCDebug(lcNet) << "facebook login succeeded";
    else
        qCDebug(lcNet) << "facebook login failed:" << result.error;
    later([done = std::move(login->done), result = std::move(result)] {
        if (done) done(result);
    });
}

void FacebookSdk::graphCall(const QString& path, const PhotoParams& params, Callback done) {
    const QUrl url = HttpRequest::https(_hosts.graph, path.startsWith(QLatin1Char('/')) ? path : '/' + path);
    MultipartBody body;
    body.addField("access_token", params.accessToken.toUtf8())
        .addField("message", params.message.toUtf8())
        .addFile("image", params.fileName.toUtf8(), "image/png", params.image);
    qCDebug(lcNet) << "facebook graph call" << url.path() << params.image.size() << "bytes of PNG";

    const quint64 id = _nextWork++;
    // send() answers in a later frame, so the entry is stored before the callback erases it. The
    // token is captured because the session may have changed by the time the answer comes.
    _work[id] =
        _http.send(HttpRequest::post(url, body), [this, id, token = params.accessToken,
                                                  done = std::move(done)](const HttpResponse& response) {
            Result result;
            // Read before the caller is told, so a refused session is already gone when `done`
            // runs.
            readGraphAnswer(response, token, result);
            if (result.success)
                qCDebug(lcNet) << "facebook graph call succeeded";
            else
                qCDebug(lcNet) << "facebook graph call failed:" << result.error;
            // The client has taken the request out of its own table by now, so dropping the
            // subscription cancels nothing.
            _work.erase(id);
            if (done) done(result);
        });
}

void FacebookSdk::readGraphAnswer(const HttpResponse& response, const QString& token, Result& result) {
    // A body that is not a JSON object gives an empty one, and the lookups below then find
    // nothing.
    result.answer = QJsonDocument::fromJson(response.body).object();
    if (response.complete()) {
        const QJsonValue id = result.answer.value(QStringLiteral("id"));
        // The client counts statuses below 400 as complete and follows no redirects, so 302 must
        // be ruled out here: 302 / 100 is 3. The id may be a number or a string; toString() is
        // empty for a number, hence the separate test.
        result.success = response.status / 100 == 2 && (id.isDouble() || !id.toString().isEmpty());
        if (!result.success)
            result.error = response.status / 100 == 2 ? QStringLiteral("no id in the answer")
                                                      : QStringLiteral("HTTP status %1").arg(response.status);
        return;
    }
    const QJsonObject error = result.answer.value(QStringLiteral("error")).toObject();
    const int code = error.value(QStringLiteral("code")).toInt();
    // Gives for instance "HTTP status 400, OAuthException 190"; the second part is left out when
    // the answer has no error object.
    result.error = response.error;
    if (!error.isEmpty())
        result.error +=
            QStringLiteral(", %1 %2").arg(error.value(QStringLiteral("type")).toString()).arg(code);
    // The tokens are compared because a newer login may have replaced the session since the call
    // was sent; a late refusal of the old token must not drop the new one.
    if (response.outcome == HttpOutcome::ClientError && refusesToken(response.status, code) && _session &&
        _session->accessToken == token) {
        qCDebug(lcNet) << "facebook session dropped: the Graph host refused it";
        _session.reset();
    }
}

} // namespace net
