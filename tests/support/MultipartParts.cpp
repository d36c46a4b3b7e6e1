/*
 * Splits a request body at the delimiter named in its Content-Type, then each piece at its first
 * blank line into headers and data. If a delimiter is missing, the parts found so far are
 * returned.
 */
#include "support/MultipartParts.h"

namespace support {

QList<MultipartPart> multipartParts(const LoopbackHttpServer::Request& request) {
    const QByteArray type = request.header("Content-Type");
    // Skips the 9 characters of "boundary=" and takes the rest of the header, so the boundary must
    // come last and unquoted.
    const QByteArray delimiter = "--" + type.mid(type.indexOf("boundary=") + 9);
    QList<MultipartPart> parts;
    qsizetype at = request.body.indexOf(delimiter);
    while (at >= 0) {
        const qsizetype start = at + delimiter.size();
        // Only the closing delimiter is followed by "--".
        if (request.body.mid(start, 2) == "--") break;
        const qsizetype end = request.body.indexOf("\r\n" + delimiter, start);
        if (end < 0) break;
        const QByteArray whole = request.body.mid(start + 2, end - start - 2);
        const qsizetype split = whole.indexOf("\r\n\r\n");
        MultipartPart part;
        part.headers = whole.left(split);
        part.headerLines = part.headers.split('\n');
        for (QByteArray& header : part.headerLines)
            header = header.trimmed();
        const QByteArray& disposition = part.headerLines.value(0);
        const qsizetype name = disposition.indexOf("name=\"") + 6;
        part.name = disposition.mid(name, disposition.indexOf('"', name) - name);
        part.data = whole.mid(split + 4);
        parts << part;
        // Steps over the line break onto the next delimiter.
        at = end + 2;
    }
    return parts;
}

} // namespace support
