#pragma once

#include "net/HttpResponse.h"

#include <QByteArray>
#include <QUrl>

namespace net {

class FormBody;
class MultipartBody;

// One request as the caller wants it sent: method, address, headers in order, body.
struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    Headers headers;
    QByteArray body;
    double timeoutMs = 0; // 0: the client's own

    static HttpRequest get(QUrl url);
    static HttpRequest post(QUrl url, QByteArray body, const QByteArray& contentType);
    static HttpRequest post(QUrl url, const FormBody& form);
    // Encodes the body, drawing its boundary.
    static HttpRequest post(QUrl url, const MultipartBody& multipart);

    // Sets a header, replacing any of the same name (case-insensitive).
    HttpRequest& setHeader(const QByteArray& name, const QByteArray& value);
    QByteArray header(const QByteArray& name) const;

    // "https://" HOST PATH: a host may carry a port ("api.example.com", "127.0.0.1:8443").
    static QUrl https(const QString& host, const QString& path);
};

} // namespace net
