#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <functional>

namespace net {

// OAuth 1.0a request signing with HMAC-SHA1 (RFC 5849). Parameters are plain UTF-8 text, not encoded.
class OAuth1Signer {
public:
    using Params = QList<QPair<QByteArray, QByteArray>>;
    struct Credentials {
        QByteArray consumerKey;
        QByteArray consumerSecret;
        QByteArray token; // empty: no token (a request-token request)
        QByteArray tokenSecret;
    };
    using SecondsSource = std::function<qint64()>;
    using NonceSource = std::function<QByteArray()>;

    explicit OAuth1Signer(SecondsSource now = systemSeconds, NonceSource nonce = systemNonce);

    // The protocol parameters of one request, oauth_signature last: oauth_consumer_key, oauth_nonce (fresh),
    // oauth_signature_method "HMAC-SHA1", oauth_timestamp (whole seconds), oauth_token (when there is one),
    // oauth_version "1.0", and `extra` (such as oauth_callback). The signature covers them, the url's query
    // and `form` (the fields of a form-encoded body; nothing of any other body).
    Params sign(const QByteArray& method, const QUrl& url, const Credentials& credentials,
                const Params& form = {}, const Params& extra = {}) const;

    // "OAuth " and the parameters as name="value", encoded, joined by ", ".
    static QByteArray authorizationHeader(const Params& protocol);

    // RFC 3986 percent-encoding: everything but ALPHA, DIGIT, "-", ".", "_" and "~", in upper-case hex.
    static QByteArray percentEncode(const QByteArray& text);
    // METHOD & encoded base URI & encoded normalised parameters (the url's query joins `params`).
    static QByteArray baseString(const QByteArray& method, const QUrl& url, const Params& params);
    // Base64 of HMAC-SHA1 over the base string, keyed by the encoded secrets joined by "&".
    static QByteArray signature(const QByteArray& baseString, const QByteArray& consumerSecret,
                                const QByteArray& tokenSecret);

    static qint64 systemSeconds();
    // 32 hexadecimal digits from the system's random source.
    static QByteArray systemNonce();

private:
    SecondsSource _now;
    NonceSource _nonce;
};

} // namespace net
