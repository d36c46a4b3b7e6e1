#pragma once

#include "runtime/internal/DecodedPicture.h"

#include <QByteArray>
#include <QString>

#include <stop_token>

class QIODevice;

namespace runtime {

// Decodes one picture for display, on the caller's thread: JPEG and PNG on their libraries (JPEG reduced
// for `fitBox`, see JpegReader), the other formats through QImageReader, with their EXIF orientation, within
// the limits of DecodedPicture. A stop request ends the decode early as Cancelled.
class PictureDecoder {
public:
    // Only a regular file is opened; anything else (a pipe, a device, a folder) is Unreadable.
    static DecodedPicture decodeFile(const QString& path, QSizeF fitBox, std::stop_token stop);
    static DecodedPicture decodeBytes(const QByteArray& bytes, QSizeF fitBox, std::stop_token stop);
    // An image in memory, bounded and converted; a null image is Undecodable.
    static DecodedPicture decodeImage(QImage image);
    static DecodedPicture decode(QIODevice& device, QSizeF fitBox, std::stop_token stop);
};

} // namespace runtime
