#pragma once

#include <QImage>

namespace codectest {

// A premultiplied card like the editor renders: gradients, noise and shapes, a fully transparent band
// at the top and a half-transparent band of `halfColour` at the bottom.
QImage photoCard(int width, int height, QColor halfColour = QColor(200, 100, 50, 128));

// Random non-premultiplied RGBA bytes, alpha included.
QImage randomRgba(int width, int height, quint32 seed = 7);

// Largest difference of one channel (alpha included) between two images of the same size.
int maxChannelDifference(const QImage& a, const QImage& b);

} // namespace codectest
