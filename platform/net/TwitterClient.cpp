/*
 * Takes a user from PIN sign-in to posting, each call signed with what the one before it obtained.
 * requestToken() fills _requestToken, which authorizationUrl() and accessToken() use;
 * accessToken() fills _accessToken, with which updateStatusWithMedia() signs. The caller keeps to
 * that order, and hasRequestToken() and hasAccessToken() tell how far it has come. Both token
 * replies pass through readToken() before the caller's callback, which therefore sees the final
 * outcome.
 */
#include "net/TwitterClient.h"

#include "net/FormBody.h"
#include "net/MultipartBody.h"
#include "net/internal/Logging.h"

#include <QUrlQuery>

namespace net {

TwitterClient::TwitterClient(HttpClient& http, QString apiHost, QByteArray consumerKey,
                             QByteArray consumerSecret, OAuth1Signer signer)
    : _http(http)
    , _apiHost(std::move(apiHost))
    , _consumerKey(std::move(consumerKey))
    , _consumerSecret(std::move(consumerSecret))
    , _signer(std::move(signer)) {}

// _alive is released with the client, so the weak pointers held by pending callbacks expire and
// their lock() fails.
TwitterClient::~TwitterClient() {
    *_alive = false;
}

QUrl TwitterClient::url(const QString& path) const {
    return HttpRequest::https(_apiHost, path);
}

OAuth1Signer::Credentials TwitterClient::credentials(const Token& token) const {
    return {_consumerKey, _consumerSecret, token.token, token.secret};
}

void TwitterClient::readToken(HttpResponse& response, Token& into, const char* what) {
    if (!response.complete()) {
        qCDebug(lcNet) << what << "failed:" << outcomeName(response.outcome) << response.error;
        return;
    }
    // Parsed into a local first, so a reply lacking either half leaves `into` as it was. A name
    // given twice keeps its last value.
    Token token;
    for (const auto& [name, value] : FormBody::decode(response.body.trimmed())) {
        if (name == "oauth_token")
            token.token = value;
        else if (name == "oauth_token_secret")
            token.secret = value;
    }
    if (token.token.isEmpty() || token.secret.isEmpty()) {
        qCDebug(lcNet) << what << "reply holds no credentials";
        // Only outcome and error change; the status still holds what the server sent, such as 200.
        response.outcome = HttpOutcome::ServerError;
        response.error = QStringLiteral("no token in the reply");
        return;
    }
    qCDebug(lcNet) << what << "received";
    into = std::move(token);
}

runtime::Subscription TwitterClient::requestToken(Callback done) {
    QUrl address = url(QStringLiteral("/oauth/request_token"));
    // Signed before the query is set: baseString() also reads the url's query, so an address
    // already carrying these parameters would count them twice. The empty Token keeps oauth_token
    // out.
    const OAuth1Signer::Params protocol =
        _signer.sign("GET", address, credentials({}), {}, {{"oauth_callback", "oob"}});
    QByteArray query;
    for (const auto& [name, value] : protocol) {
        if (!query.isEmpty()) query += '&';
        query += OAuth1Signer::percentEncode(name) + '=' + OAuth1Signer::percentEncode(value);
    }
    address.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    std::weak_ptr<bool> alive = _alive;
    return _http.send(HttpRequest::get(address),
                      [this, alive, done = std::move(done)](HttpResponse response) {
                          // The response is taken by value because readToken() may change it. Once
                          // the client is gone its members are not touched, but `done` still gets
                          // the response as it came.
                          if (alive.lock()) readToken(response, _requestToken, "request token");
                          if (done) done(response);
                      });
}

QString TwitterClient::authorizationUrl() const {
    return QStringLiteral("https://") + _apiHost + QStringLiteral("/oauth/authorize?oauth_token=") +
           QString::fromLatin1(OAuth1Signer::percentEncode(_requestToken.token));
}

runtime::Subscription TwitterClient::accessToken(const QString& verifier, Callback done) {
    const QUrl address = url(QStringLiteral("/oauth/access_token"));
    FormBody form;
    form.add("oauth_verifier", verifier);
    HttpRequest request = HttpRequest::post(address, form);
    // The verifier travels in a form-encoded body, whose fields the signature has to cover, so
    // they are passed to sign() as well.
    request.setHeader("Authorization", OAuth1Signer::authorizationHeader(_signer.sign(
                                           "POST", address, credentials(_requestToken), form.fields())));
    std::weak_ptr<bool> alive = _alive;
    return _http.send(std::move(request), [this, alive, done = std::move(done)](HttpResponse response) {
        if (alive.lock()) readToken(response, _accessToken, "access token");
        if (done) done(response);
    });
}

runtime::Subscription TwitterClient::updateStatusWithMedia(const QString& status, const QByteArray& media,
                                                           Callback done) {
    const QUrl address = url(QStringLiteral("/1.1/statuses/update_with_media.json"));
    MultipartBody body;
    body.addField("status", status.toUtf8())
        .addField("media[]", media)
        .addField("possibly_sensitive", "false")
        .addField("display_coordinates", "false");
    HttpRequest request = HttpRequest::post(address, body);
    request.setHeader("Authorization", OAuth1Signer::authorizationHeader(
                                           _signer.sign("POST", address, credentials(_accessToken))));
    // No member is used in this callback, so it needs neither `this` nor the _alive check.
    return _http.send(std::move(request), [done = std::move(done)](const HttpResponse& response) {
        if (!response.complete())
            qCDebug(lcNet) << "status failed:" << outcomeName(response.outcome) << response.error;
        if (done) done(response);
    });
}

} // namespace net
