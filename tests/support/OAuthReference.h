#pragma once

#include "support/LoopbackHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace support {

// A request's OAuth 1.0a signature checked by Debian's python3-oauthlib in a child process.
struct OAuthCheck {
    bool ran = false;                      // the reference could be run at all
    QString error;                         // why not
    QString expected;                      // the signature oauthlib computes
    QString given;                         // the oauth_signature the request carries
    QList<QPair<QString, QString>> params; // what oauthlib collected from query, header and form body

    QString param(const QString& name) const;
};

// `request` as the loopback server saw it; the address is rebuilt from `scheme`, its Host header and target.
OAuthCheck checkOAuthSignature(const LoopbackHttpServer::Request& request, const QByteArray& consumerSecret,
                               const QByteArray& tokenSecret,
                               const QString& scheme = QStringLiteral("https"));

} // namespace support
