#pragma once

#include <QRgb>
#include <QtGlobal>

namespace runtime {

// Takes a picture's rows in order, top to bottom, as premultiplied ARGB32.
class RowSink {
public:
    virtual ~RowSink() = default;
    // `count` rows, each `stride` pixels after the one before.
    virtual void putRows(const QRgb* first, qsizetype stride, int count) = 0;
};

} // namespace runtime
