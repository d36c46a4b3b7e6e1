/*
 * Builds repeatable test pictures and measures the worst channel error between two of them. The
 * random generators take fixed or given seeds, so equal arguments give equal pixels; one picture
 * is a card with smooth, noisy and see-through parts, the other has whole rows of noise.
 */
#include "TestImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>

namespace codectest {

QImage photoCard(int width, int height, QColor halfColour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(30, 80, 160));
    gradient.setColorAt(0.5, QColor(220, 180, 90));
    gradient.setColorAt(1, QColor(40, 140, 60));
    painter.fillRect(QRect(0, height / 8, width, height * 6 / 8), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 250, 240));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(width * 0.5, height * 0.5), width * 0.2, height * 0.15);
    // The band takes the rest of the height rather than a rounded eighth, so no gap is left: at
    // height 100 it starts at 87 and is 13 high.
    painter.fillRect(QRect(0, height * 7 / 8, width, height - height * 7 / 8), halfColour);
    painter.end();

    QRandomGenerator random(11);
    for (int y = height / 8; y < height * 7 / 8; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Draws 0 to 8 and shifts it to -4 to 4; one value serves all three colour channels,
            // and the clamp keeps 254 + 4 at 255.
            const int n = int(random.bounded(9u)) - 4;
            const auto channel = [n](int v) { return std::clamp(v + n, 0, 255); };
            line[x] = qRgba(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])), 255);
        }
    }
    return image;
}

QImage randomRgba(int width, int height, quint32 seed) {
    QImage image(width, height, QImage::Format_RGBA8888);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width * 4; ++x)
            line[x] = uchar(random.bounded(256u));
    }
    return image;
}

int maxChannelDifference(const QImage& a, const QImage& b) {
    // One common format gives both images the same byte order and undoes any premultiplying.
    const QImage left = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage right = b.convertToFormat(QImage::Format_RGBA8888);
    int worst = 0;
    for (int y = 0; y < left.height(); ++y) {
        const uchar* l = left.constScanLine(y);
        const uchar* r = right.constScanLine(y);
        for (int x = 0; x < left.width() * 4; ++x)
            worst = std::max(worst, std::abs(int(l[x]) - int(r[x])));
    }
    return worst;
}

} // namespace codectest
