/*
 * Computes picture sizes, both fitted to a box and capped for delivery.
 */
#include "runtime/internal/DecodedPicture.h"

#include <algorithm>
#include <cmath>

namespace runtime {

// The tighter side sets the scale: 400 × 300 in 200 × 200 gives 200 × 150.
QSize DecodedPicture::fitted(QSize size, QSizeF box) {
    if (box.isEmpty() || size.isEmpty()) return {};
    const double w = size.width(), h = size.height();
    const double s = std::min(box.width() / w, box.height() / h);
    return QSize(int(std::floor(w * s + 0.5)), int(std::floor(h * s + 0.5)));
}

QSize DecodedPicture::bounded(QSize size) {
    if (size.width() <= maxSide && size.height() <= maxSide) return size;
    // Without the minimum, 10000 × 1 would scale to a height of zero.
    return size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace runtime
