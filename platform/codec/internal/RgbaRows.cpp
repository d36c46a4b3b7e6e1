/*
 * Converts an image's rows to RGBA8888, singly or in bands, by wrapping the wanted lines in a
 * QImage view that Qt then converts.
 */
#include "codec/internal/RgbaRows.h"

#include <cstring>

namespace codec {

RgbaRows::RgbaRows(const QImage& image)
    : _image(image) {}

const uchar* RgbaRows::row(int y, uchar* buffer) const {
    const uchar* line = _image.constScanLine(y);
    if (_image.format() == QImage::Format_RGBA8888) return line;
    // Qt converts a one-row view of the line: exactly its whole-image conversion, SIMD included.
    QImage view(line, _image.width(), 1, _image.bytesPerLine(), _image.format());
    // The view has no palette of its own, so indexed pixels need the image's.
    if (_image.colorCount() > 0) view.setColorTable(_image.colorTable());
    const QImage converted = view.convertToFormat(QImage::Format_RGBA8888);
    // The converted image dies on return, so its pixels must move to the caller's buffer.
    std::memcpy(buffer, converted.constScanLine(0), size_t(_image.width()) * 4);
    return buffer;
}

QImage RgbaRows::band(int y, int count) const {
    QImage view(_image.constScanLine(y), _image.width(), count, _image.bytesPerLine(), _image.format());
    if (_image.colorCount() > 0) view.setColorTable(_image.colorTable());
    return view.convertToFormat(QImage::Format_RGBA8888);
}

} // namespace codec
