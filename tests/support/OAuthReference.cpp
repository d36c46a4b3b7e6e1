/*
 * Hands a recorded request as JSON to a Python script and reads the signatures and parameters back
 * as JSON. The call blocks until the child ends or the wait runs out. Each failure returns early
 * with `ran` still false and `error` set.
 */
#include "support/OAuthReference.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace support {

QString OAuthCheck::param(const QString& name) const {
    // The first match wins if a name is repeated; a missing name and an empty value both give an
    // empty string.
    for (const auto& [key, value] : params)
        if (key == name) return value;
    return {};
}

OAuthCheck checkOAuthSignature(const LoopbackHttpServer::Request& request, const QByteArray& consumerSecret,
                               const QByteArray& tokenSecret, const QString& scheme) {
    QJsonObject headers;
    // A JSON object holds one value per name, so of a header repeated under the same spelling the
    // last one is passed on.
    for (const auto& [name, value] : request.headers)
        headers.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    const QJsonObject input{
        {"method", QString::fromLatin1(request.method)},
        {"uri", scheme + "://" + QString::fromLatin1(request.header("Host") + request.target)},
        {"headers", headers},
        {"body", QString::fromUtf8(request.body)},
        {"consumer_secret", QString::fromUtf8(consumerSecret)},
        {"token_secret", QString::fromUtf8(tokenSecret)},
    };

    OAuthCheck check;
    QProcess python;
    // Debian's interpreter, where python3-oauthlib lives, whatever else is on the PATH.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VORLIX_TEST_SUPPORT_DIR "/oauth_reference.py")});
    if (!python.waitForStarted()) {
        check.error = "python3 did not start";
        return check;
    }
    python.write(QJsonDocument(input).toJson(QJsonDocument::Compact));
    // Gives the script its end of input; one that reads to the end would otherwise keep waiting.
    python.closeWriteChannel();
    // Allows 30 seconds; a non-zero exit code counts as a failure too.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        check.error = "oauthlib failed: " + QString::fromUtf8(python.readAllStandardError());
        return check;
    }
    const QJsonObject output = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    check.ran = true;
    check.expected = output.value("expected").toString();
    check.given = output.value("given").toString();
    for (const QJsonValue& pair : output.value("params").toArray())
        check.params.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
    return check;
}

} // namespace support
