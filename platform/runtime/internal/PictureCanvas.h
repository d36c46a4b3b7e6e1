#pragma once

#include "runtime/internal/RowSink.h"

#include <QImage>

namespace runtime {

// The upright picture, filled row by row from the stored picture; the stored picture's EXIF orientation
// (1 to 8; 1 keeps it as stored) says where each stored row lands.
class PictureCanvas : public RowSink {
public:
    PictureCanvas(QSize stored, int orientation);

    static QSize uprightSize(QSize stored, int orientation);
    // Null when the pixels could not be allocated.
    bool isNull() const { return _image.isNull(); }
    void putRows(const QRgb* first, qsizetype stride, int count) override;
    bool isComplete() const { return _nextRow == _stored.height(); }
    QImage take() { return std::move(_image); }

private:
    QSize _stored;
    int _orientation;
    QImage _image;
    int _nextRow = 0;
};

} // namespace runtime
