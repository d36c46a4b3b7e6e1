#pragma once

#include "net/HttpClient.h"
#include "net/OAuth1Signer.h"

#include <QString>

#include <memory>

namespace net {

// The Twitter API over OAuth 1.0a with an out-of-band PIN. Keeps the request token and the access token,
// each with its secret, in memory only. Each call sends one signed request at once and answers once, on the
// frame loop, with the HTTP client's outcome; a token in a reply is kept before the callback runs. A 2xx
// reply that holds no token counts as a server error.
class TwitterClient {
public:
    using Callback = HttpClient::Callback;

    // `apiHost` may carry a port. `http` must outlive the client.
    TwitterClient(HttpClient& http, QString apiHost, QByteArray consumerKey, QByteArray consumerSecret,
                  OAuth1Signer signer = OAuth1Signer());
    ~TwitterClient();
    TwitterClient(const TwitterClient&) = delete;
    TwitterClient& operator=(const TwitterClient&) = delete;

    // GET /oauth/request_token with oauth_callback "oob", the protocol parameters in the query string.
    [[nodiscard]] runtime::Subscription requestToken(Callback done);
    // "https://" host "/oauth/authorize?oauth_token=" and the request token.
    QString authorizationUrl() const;
    // POST /oauth/access_token with the form field oauth_verifier (signed, sent as given), signed with the
    // request token; the protocol parameters in the Authorization header.
    [[nodiscard]] runtime::Subscription accessToken(const QString& verifier, Callback done);
    // POST /1.1/statuses/update_with_media.json, multipart: "status", "media[]" (no file name, no type),
    // "possibly_sensitive" and "display_coordinates" "false"; signed with the access token, body unsigned.
    [[nodiscard]] runtime::Subscription updateStatusWithMedia(const QString& status, const QByteArray& media,
                                                              Callback done);

    bool hasRequestToken() const { return !_requestToken.token.isEmpty(); }
    bool hasAccessToken() const { return !_accessToken.token.isEmpty(); }

private:
    struct Token {
        QByteArray token;
        QByteArray secret;
    };
    OAuth1Signer::Credentials credentials(const Token& token) const;
    // Keeps the token of a completed reply, or turns the reply into a server error when it holds none.
    static void readToken(HttpResponse& response, Token& into, const char* what);
    QUrl url(const QString& path) const;

    HttpClient& _http;
    QString _apiHost;
    QByteArray _consumerKey;
    QByteArray _consumerSecret;
    OAuth1Signer _signer;
    Token _requestToken;
    Token _accessToken;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace net
