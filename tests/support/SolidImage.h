#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace support {

// A picture of one colour.
inline QImage solidImage(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace support
