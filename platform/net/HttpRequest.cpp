/*
 * Builds requests ready to send. The form and multipart overloads of post() turn their body into
 * bytes and a content type, then go through the plain post(), which stores that type with
 * setHeader().
 */
#include "net/HttpRequest.h"

#include "net/FormBody.h"
#include "net/MultipartBody.h"

namespace net {

HttpRequest HttpRequest::get(QUrl url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::post(QUrl url, QByteArray body, const QByteArray& contentType) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    request.setHeader("Content-Type", contentType);
    return request;
}

HttpRequest HttpRequest::post(QUrl url, const FormBody& form) {
    return post(std::move(url), form.encoded(), FormBody::contentType());
}

HttpRequest HttpRequest::post(QUrl url, const MultipartBody& multipart) {
    // One encode() call supplies both body and content type, since each call draws a new boundary
    // and the header must name the one used in the body.
    MultipartBody::Encoded encoded = multipart.encode();
    return post(std::move(url), std::move(encoded.body), encoded.contentType);
}

HttpRequest& HttpRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    // Removing before appending leaves a single entry for this name, now at the end of the list.
    headers.removeIf(
        [&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
    return *this;
}

QByteArray HttpRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

QUrl HttpRequest::https(const QString& host, const QString& path) {
    return QUrl(QStringLiteral("https://") + host + path, QUrl::StrictMode);
}

} // namespace net
