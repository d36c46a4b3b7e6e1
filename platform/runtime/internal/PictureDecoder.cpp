/*
 * Picks a decoder by the first bytes of a source and returns a bounded, premultiplied picture or
 * the reason there is none. decodeFile and decodeBytes wrap their source in a device and pass it
 * to decode, which sends JPEG and PNG to their own readers and the rest to decodeWithQt. That path
 * ends in decodeImage, which also takes images already in memory. On the Qt path the stop token is
 * looked at once, before the decode begins.
 */
#include "runtime/internal/PictureDecoder.h"

#include "runtime/EventDispatcher.h"
#include "runtime/internal/JpegReader.h"
#include "runtime/internal/PngReader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

using Outcome = DecodedPicture::Outcome;

// The other formats are decoded whole before they are bounded: at most this many bytes of pixels.
constexpr qint64 maxWholeBytes = qint64(96) << 20;

// As loosely as QImageReader knows them, so that no JPEG or PNG reaches its unbounded decoders.
bool isJpeg(const QByteArray& head) {
    return head.startsWith("\xFF\xD8");
}

bool isPng(const QByteArray& head) {
    return head.startsWith("\x89PNG\r\n\x1A\n");
}

DecodedPicture decodeWithQt(QIODevice& device) {
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // The limit is given in megabytes, so the shift turns the byte count back into 96.
    reader.setAllocationLimit(int(maxWholeBytes >> 20));
    const QByteArray format = reader.format();
    if (format == "jpeg" || format == "jpg" || format == "png")
        return DecodedPicture::failed(Outcome::Undecodable);
    const QSize size = reader.size();
    if (size.isValid()) {
        const qint64 pixels = qint64(size.width()) * size.height();
        const bool scales = reader.supportsOption(QImageIOHandler::ScaledSize);
        // A format that cannot scale while reading needs four bytes for each source pixel, so 96
        // MiB admits 25,165,824 pixels. One that can scale only has to stay within maxPixels.
        if (pixels > DecodedPicture::maxPixels || (!scales && pixels * 4 > maxWholeBytes)) {
            qCDebug(lcRuntime) << "picture too large to decode:" << size;
            return DecodedPicture::failed(Outcome::Undecodable);
        }
        reader.setScaledSize(DecodedPicture::bounded(size));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        qCDebug(lcRuntime) << "image decoding failed:" << reader.errorString();
        return DecodedPicture::failed(Outcome::Undecodable);
    }
    QSize upright = size.isValid() ? size : image.size();
    // The 90-degree bit is also part of the 270-degree and the mirrored quarter turns, so one test
    // covers them: a header size of 4000 × 3000 is reported as 3000 × 4000.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) upright.transpose();
    DecodedPicture picture = PictureDecoder::decodeImage(std::move(image));
    // decodeImage saw only the reduced image and recorded its size; the source's size replaces it.
    if (picture.outcome == Outcome::Decoded) picture.size = upright;
    return picture;
}

// Opens without blocking (a pipe or a device would wait for a writer) and keeps only a regular file.
int openRegularFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // Checking before the open keeps a pipe or device from being opened at all. The path may name
    // something else a moment later, so fstat repeats the check on the descriptor itself.
    if (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Qt resources are in memory; everything else goes through the file system.
bool openForReading(QFile& file, const QString& path) {
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly);
    }
    const int fd = path.isEmpty() ? -1 : openRegularFile(path);
    if (fd < 0) return false;
    // After a successful open the file owns the descriptor and closes it; after a failed one it
    // must be closed here.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    ::close(fd);
    return false;
}

} // namespace

DecodedPicture PictureDecoder::decodeFile(const QString& path, QSizeF fitBox, std::stop_token stop) {
    QFile file;
    if (!openForReading(file, path)) {
        qCDebug(lcRuntime) << "image file cannot be read:" << path;
        return DecodedPicture::failed(Outcome::Unreadable);
    }
    return decode(file, fitBox, std::move(stop));
}

DecodedPicture PictureDecoder::decodeBytes(const QByteArray& bytes, QSizeF fitBox, std::stop_token stop) {
    // QBuffer needs a non-const array that outlives it, hence a local declared before the buffer.
    // The copy shares its bytes with the argument.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, fitBox, std::move(stop));
}

DecodedPicture PictureDecoder::decodeImage(QImage image) {
    if (image.isNull()) return DecodedPicture::failed(Outcome::Undecodable);
    const QSize size = image.size();
    const QSize kept = DecodedPicture::bounded(size);
    if (kept != size) image = image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Scaling and conversion leave a null image when memory runs out, so the first null check does
    // not cover this.
    if (image.isNull()) return DecodedPicture::failed(Outcome::Undecodable);
    return DecodedPicture::decoded(std::move(image), size);
}

DecodedPicture PictureDecoder::decode(QIODevice& device, QSizeF fitBox, std::stop_token stop) {
    // Peeking leaves the bytes in the device, so the chosen reader still starts at the signature.
    // Eight bytes are just enough for the PNG one; an empty source matches neither test.
    const QByteArray head = device.peek(8);
    if (isJpeg(head)) return JpegReader::read(device, fitBox, std::move(stop));
    if (isPng(head)) return PngReader::read(device, std::move(stop));
    if (stop.stop_requested()) return DecodedPicture::failed(Outcome::Cancelled);
    return decodeWithQt(device);
}

} // namespace runtime
