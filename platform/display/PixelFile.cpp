/*
 * Reads and writes pictures as a short header followed by raw premultiplied rows. Reading checks
 * the header and the file's length before it allocates the picture, then fills the picture's
 * memory directly. Writing converts, puts the bytes in file order and commits the finished file.
 * Both directions share one byte swap, which is its own inverse.
 */
#include "display/PixelFile.h"

#include "display/DisplayObject.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace display {

namespace {

constexpr char magic[8] = {'A', 'R', 'G', 'B', '3', '2', 'P', 'M'};
constexpr qint64 headerBytes = 16;
constexpr quint32 largestSide = 1 << 15;

// The file's byte order is the memory's on little-endian machines; elsewhere each pixel is swapped.
void swapToOrFromFile(QImage& image) {
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qbswap(line[x]);
        }
}

} // namespace

bool PixelFile::matches(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("argb"), Qt::CaseInsensitive) == 0;
}

QImage PixelFile::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcDisplay) << "no pixel file at" << path;
        return {};
    }
    char header[headerBytes];
    if (file.read(header, headerBytes) != headerBytes || std::memcmp(header, magic, sizeof magic) != 0) {
        qCDebug(lcDisplay) << "not a pixel file:" << path;
        return {};
    }
    const quint32 width = qFromLittleEndian<quint32>(header + 8),
                  height = qFromLittleEndian<quint32>(header + 12);
    const qint64 bytes = qint64(width) * height * 4;
    // The length must match exactly, so a longer file is refused like a shorter one: a 2 × 3
    // picture takes 16 + 2 × 3 × 4 = 40 bytes.
    if (width == 0 || height == 0 || width > largestSide || height > largestSide ||
        file.size() != headerBytes + bytes) {
        qCDebug(lcDisplay) << "pixel file of a wrong size:" << path << width << "x" << height;
        return {};
    }
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        qCDebug(lcDisplay) << "no memory for the pixel file" << path;
        return {};
    }
    // 32-bit rows carry no padding: the whole picture comes in one read.
    if (image.sizeInBytes() != bytes || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) {
        qCDebug(lcDisplay) << "pixel file cut short:" << path;
        return {};
    }
    swapToOrFromFile(image);
    return image;
}

bool PixelFile::write(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // When no conversion was needed, `pixels` shares its data with the caller's image; the
    // non-const scanLine() in the swap detaches it first, so the caller's pixels stay as they are.
    swapToOrFromFile(pixels);
    char header[headerBytes];
    std::memcpy(header, magic, sizeof magic);
    qToLittleEndian<quint32>(quint32(pixels.width()), header + 8);
    qToLittleEndian<quint32>(quint32(pixels.height()), header + 12);
    // QSaveFile writes to a temporary file until commit(): an early return leaves an existing file
    // at the path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header, headerBytes) != headerBytes) return false;
    // Rows go out one by one without padding, because an image may have a stride longer than its
    // width, as the area form of drawToImage() returns.
    const qint64 row = qint64(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        if (file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), row) != row) return false;
    return file.commit();
}

} // namespace display
