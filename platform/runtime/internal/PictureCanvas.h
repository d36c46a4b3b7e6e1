#pragma once

#include "runtime/internal/RowSink.h"

#include <QImage>

namespace runtime {

// The upright picture, filled row by row from the stored picture; the stored picture's EXIF orientation
// (1 to 8; 1 keeps it as stored) says where each stored row lands. The pixels are allocated with the first
// row, so that data that fails before it costs nothing.
class PictureCanvas : public RowSink {
public:
    PictureCanvas(QSize stored, int orientation);

    static QSize uprightSize(QSize stored, int orientation);
    void putRows(const QRgb* first, qsizetype stride, int count) override;
    // The picture once every row has come and the pixels could be allocated; null otherwise.
    QImage take();

private:
    QSize _stored;
    int _orientation;
    QImage _image;
    bool _failed = false;
    int _nextRow = 0;
};

} // namespace runtime
