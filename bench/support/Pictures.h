#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace bench {

// A smooth two-colour picture of the given size, standing in for a photo or a sticker.
inline QImage gradientPicture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(1, QColor(230, 180, 90));
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace bench
