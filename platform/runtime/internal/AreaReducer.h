#pragma once

#include "runtime/internal/RowSink.h"

#include <QSize>

#include <vector>

namespace runtime {

// Reduces a picture row by row by area averaging: takes the rows of a `from` picture and hands the rows of
// the `to` picture (no larger on either side) to `out` as soon as each is complete.
class AreaReducer : public RowSink {
public:
    AreaReducer(QSize from, QSize to, RowSink& out);

    void putRows(const QRgb* first, qsizetype stride, int count) override;

private:
    void addRow(const QRgb* row);
    void accumulate(std::vector<float>& into, float weight);
    void emitRow();

    QSize _from;
    QSize _to;
    RowSink& _out;
    double _rowsPerOutput;
    // Per source column: the output column it falls in first, and the share of it that lies there.
    std::vector<int> _column;
    std::vector<float> _columnShare;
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
