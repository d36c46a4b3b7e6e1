/*
 * Turns rows that arrive in stored order into an upright image. putRows gets no row index: the
 * running row count alone says where a batch lands, so batches must come in order and without
 * gaps. take hands the image over once that count has reached the stored height; after a failed
 * allocation later batches do nothing and take returns null.
 */
#include "runtime/internal/PictureCanvas.h"

#include <algorithm>
#include <cstring>

namespace runtime {

PictureCanvas::PictureCanvas(QSize stored, int orientation)
    : _stored(stored)
    , _orientation(orientation >= 1 && orientation <= 8 ? orientation : 1) {}

QSize PictureCanvas::uprightSize(QSize stored, int orientation) {
    // Orientations 5 to 8 swap the sides: a stored 40 × 30 picture becomes 30 × 40.
    return orientation >= 5 && orientation <= 8 ? stored.transposed() : stored;
}

QImage PictureCanvas::take() {
    if (_failed || _nextRow != _stored.height()) return {};
    return std::move(_image);
}

void PictureCanvas::putRows(const QRgb* first, qsizetype stride, int count) {
    // Surplus rows are cut off here, since the writes below rely on count staying within the
    // stored height.
    count = std::min(count, _stored.height() - _nextRow);
    if (count <= 0 || _failed) return;
    if (_image.isNull()) {
        _image = QImage(uprightSize(_stored, _orientation), QImage::Format_ARGB32_Premultiplied);
        _failed = _image.isNull();
        if (_failed) return;
    }
    const int w = _stored.width(), h = _stored.height();
    const qsizetype line = _image.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* bits = reinterpret_cast<QRgb*>(_image.bits());
    if (_orientation <= 4) {
        // Rows stay rows: as stored, mirrored, or in reverse order.
        const bool mirrored = _orientation == 2 || _orientation == 3;
        const bool reversed = _orientation == 3 || _orientation == 4;
        for (int r = 0; r < count; ++r) {
            const int y = _nextRow + r;
            const QRgb* in = first + r * stride;
            QRgb* out = bits + (reversed ? h - 1 - y : y) * line;
            if (mirrored)
                std::reverse_copy(in, in + w, out);
            else
                std::memcpy(out, in, size_t(w) * sizeof(QRgb));
        }
    } else {
        // Rows become columns: stored x picks the upright row, stored y the upright column.
        const bool rowsFromRight = _orientation == 7 || _orientation == 8;
        // With orientation 6 and a stored 4 × 3 picture, the pixel at x 1, y 0 lands in upright
        // row 1, column 2.
        const bool columnsFromRight = _orientation == 6 || _orientation == 7;
        for (int x = 0; x < w; ++x) {
            QRgb* out = bits + (rowsFromRight ? w - 1 - x : x) * line;
            for (int r = 0; r < count; ++r) {
                const int y = _nextRow + r;
                out[columnsFromRight ? h - 1 - y : y] = first[r * stride + x];
            }
        }
    }
    _nextRow += count;
}

} // namespace runtime
