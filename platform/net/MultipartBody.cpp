/*
 * Collects parts in order and writes them out as one multipart/form-data body. addField() and
 * addFile() both go through addPart(), and the optional members they set decide which header
 * pieces encode() writes. encode() leaves the parts alone and can be repeated, but each call draws
 * its own boundary, so the body and content type of one result belong together.
 */
#include "net/MultipartBody.h"

#include <QRandomGenerator>

#include <cmath>

namespace net {

namespace {

// Quotes and line breaks cannot stand inside a quoted header value.
QByteArray quoted(QByteArray text) {
    text.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + text + '"';
}

} // namespace

MultipartBody::MultipartBody(BoundarySource drawBoundary)
    : _drawBoundary(std::move(drawBoundary)) {}

MultipartBody& MultipartBody::addField(const QByteArray& name, const QByteArray& data) {
    return addPart({name, std::nullopt, std::nullopt, data});
}

MultipartBody& MultipartBody::addFile(const QByteArray& name, const QByteArray& fileName,
                                      const QByteArray& contentType, const QByteArray& data) {
    return addPart({name, fileName, contentType, data});
}

MultipartBody& MultipartBody::addPart(Part part) {
    _parts.append(std::move(part));
    return *this;
}

MultipartBody::Encoded MultipartBody::encode() const {
    QByteArray boundary;
    const auto occurs = [this](const QByteArray& delimiter) {
        for (const Part& part : _parts)
            if (part.data.contains(delimiter)) return true;
        return false;
    };
    // A boundary found in a part's data would end that part early, so another is drawn; the source
    // must be able to offer a different value next time.
    do {
        boundary = _drawBoundary();
    } while (boundary.isEmpty() || occurs("--" + boundary));

    QByteArray body;
    qsizetype size = 0;
    // Only an estimate of the capacity: 128 bytes per part allow for the header text, and the + 1
    // is for the closing boundary.
    for (const Part& part : _parts)
        size += part.data.size() + part.name.size() + 128;
    body.reserve(size + boundary.size() * (_parts.size() + 1));
    for (const Part& part : _parts) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + quoted(part.name);
        if (part.fileName) body += "; filename=" + quoted(*part.fileName);
        body += "\r\n";
        if (part.contentType) body += "Content-Type: " + *part.contentType + "\r\n";
        body += "\r\n";
        body += part.data;
        body += "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return {boundary, "multipart/form-data; boundary=" + boundary, body};
}

QByteArray MultipartBody::randomBoundary() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
}

QByteArray MultipartBody::decimalBoundary() {
    // Adding 0.5 before floor() rounds half up: a draw of 12.5 gives 13, and 99999999.7 gives
    // 100000000.
    const double draw = QRandomGenerator::system()->generateDouble() * 100000000.0;
    return QByteArray::number(static_cast<qint64>(std::floor(draw + 0.5)));
}

} // namespace net
