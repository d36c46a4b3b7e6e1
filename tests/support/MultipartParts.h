#pragma once

#include "support/LoopbackHttpServer.h"

#include <QByteArray>
#include <QList>

namespace support {

// One part of a multipart/form-data body.
struct MultipartPart {
    QByteArray name;               // from its Content-Disposition
    QByteArray headers;            // its header block as sent, without the blank line
    QList<QByteArray> headerLines; // the same, one trimmed header a line
    QByteArray data;
};

// The parts of a multipart/form-data request body, in order.
QList<MultipartPart> multipartParts(const LoopbackHttpServer::Request& request);

} // namespace support
