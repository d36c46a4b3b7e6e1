/*
 * Builds handles that each fill one of three sources: a file path, encoded bytes or an image.
 */
#include "runtime/MediaPromise.h"

namespace runtime {

MediaPromise MediaPromise::fromFile(QString path) {
    MediaPromise promise;
    promise._file = std::move(path);
    return promise;
}

MediaPromise MediaPromise::fromBytes(QByteArray bytes) {
    MediaPromise promise;
    promise._bytes = std::move(bytes);
    return promise;
}

MediaPromise MediaPromise::fromImage(QImage image) {
    MediaPromise promise;
    promise._image = std::move(image);
    return promise;
}

bool MediaPromise::isNull() const {
    // A file handle counts even with an empty path, whereas empty bytes or a null image count as
    // nothing.
    return !_file && _bytes.isEmpty() && _image.isNull();
}

} // namespace runtime
