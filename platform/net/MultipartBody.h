#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>

namespace net {

// A multipart/form-data body written byte for byte by us. Each part is
//   "--" B CRLF
//   "Content-Disposition: form-data; name="NAME"" [ "; filename="FILE"" ] CRLF
//   [ "Content-Type: TYPE" CRLF ]
//   CRLF
//   bytes CRLF
// and the body ends with "--" B "--" CRLF. The boundary B is drawn when the body is encoded, and drawn again
// while "--" B occurs in the bytes of any part.
class MultipartBody {
public:
    struct Part {
        QByteArray name;
        std::optional<QByteArray> fileName;
        std::optional<QByteArray> contentType;
        QByteArray data;
    };
    struct Encoded {
        QByteArray boundary;
        QByteArray contentType; // "multipart/form-data; boundary=" B
        QByteArray body;
    };
    using BoundarySource = std::function<QByteArray()>;

    explicit MultipartBody(BoundarySource drawBoundary = randomBoundary);

    // A part with neither a file name nor a content type.
    MultipartBody& addField(const QByteArray& name, const QByteArray& data);
    MultipartBody& addFile(const QByteArray& name, const QByteArray& fileName, const QByteArray& contentType,
                           const QByteArray& data);
    MultipartBody& addPart(Part part);

    const QList<Part>& parts() const { return _parts; }
    Encoded encode() const;

    // 32 hexadecimal digits from the system's random source.
    static QByteArray randomBoundary();
    // A random number in [0, 1) times 100000000, rounded half up and written in decimal (0 to 100000000).
    static QByteArray decimalBoundary();

private:
    BoundarySource _drawBoundary;
    QList<Part> _parts;
};

} // namespace net
