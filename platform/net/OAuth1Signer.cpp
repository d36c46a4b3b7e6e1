/*
 * Signs a request and formats the result. sign() gathers the protocol parameters, has baseString()
 * merge them with the url's query and the form fields into one canonical text, and appends what
 * signature() makes of that text. authorizationHeader() then writes such a list as a header value.
 * Time and nonce come from the two functions given to the constructor, so fixed ones make a
 * signature repeatable.
 */
#include "net/OAuth1Signer.h"

#include "net/FormBody.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>

namespace net {

OAuth1Signer::OAuth1Signer(SecondsSource now, NonceSource nonce)
    : _now(std::move(now))
    , _nonce(std::move(nonce)) {}

OAuth1Signer::Params OAuth1Signer::sign(const QByteArray& method, const QUrl& url,
                                        const Credentials& credentials, const Params& form,
                                        const Params& extra) const {
    Params protocol{{"oauth_consumer_key", credentials.consumerKey},
                    {"oauth_nonce", _nonce()},
                    {"oauth_signature_method", "HMAC-SHA1"},
                    {"oauth_timestamp", QByteArray::number(_now())}};
    // An empty token is left out altogether, not sent as an empty parameter.
    if (!credentials.token.isEmpty()) protocol.append({"oauth_token", credentials.token});
    protocol.append({"oauth_version", QByteArray("1.0")});
    protocol += extra;
    // The form fields enter only the base string, not the returned list. oauth_signature is
    // appended afterwards because it cannot cover itself.
    const QByteArray base = baseString(method, url, protocol + form);
    protocol.append(
        {"oauth_signature", signature(base, credentials.consumerSecret, credentials.tokenSecret)});
    return protocol;
}

QByteArray OAuth1Signer::authorizationHeader(const Params& protocol) {
    QByteArray header = "OAuth ";
    for (qsizetype i = 0; i < protocol.size(); ++i) {
        if (i > 0) header += ", ";
        header += percentEncode(protocol[i].first) + "=\"" + percentEncode(protocol[i].second) + '"';
    }
    return header;
}

QByteArray OAuth1Signer::percentEncode(const QByteArray& text) {
    return text.toPercentEncoding();
}

QByteArray OAuth1Signer::baseString(const QByteArray& method, const QUrl& url, const Params& params) {
    QByteArray uri =
        url.scheme().toLower().toLatin1() + "://" + url.host(QUrl::FullyEncoded).toLower().toLatin1();
    const int defaultPort = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    // A port is written only when it differs from the scheme's default: https with 443 adds
    // nothing, with 8443 it adds ":8443".
    if (url.port() != -1 && url.port() != defaultPort) uri += ':' + QByteArray::number(url.port());
    const QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    uri += path.isEmpty() ? QByteArray("/") : path;

    QList<QPair<QByteArray, QByteArray>> encoded;
    // Encoding comes before sorting because the order is defined on the encoded bytes; equal names
    // are then ordered by value.
    for (const auto& [name, value] : FormBody::decode(url.query(QUrl::FullyEncoded).toLatin1()) + params)
        encoded.append({percentEncode(name), percentEncode(value)});
    std::sort(encoded.begin(), encoded.end());
    QByteArray normalised;
    for (const auto& [name, value] : encoded) {
        if (!normalised.isEmpty()) normalised += '&';
        normalised += name + '=' + value;
    }
    // The list is encoded a second time here: a space in a value is %20 in the list and %2520 in
    // the base string.
    return method.toUpper() + '&' + percentEncode(uri) + '&' + percentEncode(normalised);
}

QByteArray OAuth1Signer::signature(const QByteArray& baseString, const QByteArray& consumerSecret,
                                   const QByteArray& tokenSecret) {
    // The '&' stays even when the token secret is empty: a consumer secret "abc" alone gives the
    // key "abc&".
    const QByteArray key = percentEncode(consumerSecret) + '&' + percentEncode(tokenSecret);
    return QMessageAuthenticationCode::hash(baseString, key, QCryptographicHash::Sha1).toBase64();
}

qint64 OAuth1Signer::systemSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

QByteArray OAuth1Signer::systemNonce() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
}

} // namespace net
