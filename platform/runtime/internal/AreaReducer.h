#pragma once

#include "runtime/internal/RowSink.h"

#include <QSize>

#include <vector>

namespace runtime {

// Reduces a picture row by row by area averaging: takes the rows of a `from` picture and hands the rows of
// the `to` picture to `out` as soon as each is complete. Only the top left `extent` of `from` (at least `to`
// on both sides) is the picture; what lies past it, such as a decoder's padding, is left out.
class AreaReducer : public RowSink {
public:
    AreaReducer(QSize from, QSizeF extent, QSize to, RowSink& out);

    void putRows(const QRgb* first, qsizetype stride, int count) override;

private:
    void addRow(const QRgb* row);
    void accumulate(std::vector<float>& into, float weight);
    void emitRow();

    QSize _from;
    QSizeF _extent;
    QSize _to;
    RowSink& _out;
    double _rowsPerOutput;
    // Per source column: the output column it falls in first, and its shares in that one and the next.
    std::vector<int> _column;
    std::vector<float> _columnShare;
    std::vector<float> _columnRest;
    std::vector<double> _columnTotal;
    std::vector<float> _row;
    std::vector<float> _current;
    std::vector<float> _next;
    double _currentWeight = 0;
    double _nextWeight = 0;
    std::vector<QRgb> _output;
    int _sourceRow = 0;
    int _outputRow = 0;
};

} // namespace runtime
