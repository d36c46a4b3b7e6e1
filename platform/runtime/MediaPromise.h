#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace runtime {

// A media handle from the gallery or the camera: names a file (whose path may be empty), or carries the
// picture in memory as encoded bytes or as an image. A default-made handle carries nothing.
class MediaPromise {
public:
    MediaPromise() = default;
    static MediaPromise fromFile(QString path);
    static MediaPromise fromBytes(QByteArray bytes);
    static MediaPromise fromImage(QImage image);

    // Nothing at all: no file, no bytes, no image.
    bool isNull() const;
    // The file's path when the handle names a file; it may be empty.
    const std::optional<QString>& file() const { return _file; }
    const QByteArray& bytes() const { return _bytes; }
    const QImage& image() const { return _image; }

private:
    std::optional<QString> _file;
    QByteArray _bytes;
    QImage _image;
};

} // namespace runtime
