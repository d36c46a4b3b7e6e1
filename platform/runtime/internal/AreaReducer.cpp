/*
 * Shrinks a picture in one pass by weighting each source pixel by the area it shares with each
 * output pixel. The constructor works out the horizontal shares once; each source row is then
 * summed into output columns and added to one or two output rows. A finished row goes straight to
 * the sink, so only two rows of sums are held, whatever the picture's height.
 */
#include "runtime/internal/AreaReducer.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {
constexpr double slack = 1e-9;
}

AreaReducer::AreaReducer(QSize from, QSizeF extent, QSize to, RowSink& out)
    : _from(from)
    , _extent(extent)
    , _to(to)
    , _out(out)
    , _rowsPerOutput(extent.height() / to.height())
    , _column(size_t(from.width()))
    , _columnShare(size_t(from.width()))
    , _columnRest(size_t(from.width()))
    , _columnTotal(size_t(to.width()), 0.0)
    , _row(size_t(to.width()) * 4 + 4)
    , _current(_row.size(), 0.f)
    , _next(_row.size(), 0.f)
    , _output(size_t(to.width())) {
    // Going from 5 columns to 2, each output spans 2.5: column 2 starts in output 0, reaches the
    // boundary at 2.5, and gives 0.5 to each output.
    const double columnsPerOutput = extent.width() / to.width();
    for (int x = 0; x < from.width(); ++x) {
        // Past the extent, right is less than left, so both shares are clamped to zero.
        const double left = x, right = std::min(x + 1.0, extent.width());
        const int o = std::min(int(left / columnsPerOutput), to.width() - 1);
        const double boundary = o + 1 >= to.width() ? right : std::min(right, (o + 1) * columnsPerOutput);
        const double share = std::max(0.0, boundary - left);
        const double rest = o + 1 < to.width() ? std::max(0.0, right - boundary) : 0.0;
        _column[size_t(x)] = o;
        _columnShare[size_t(x)] = float(share);
        _columnRest[size_t(x)] = float(rest);
        _columnTotal[size_t(o)] += share;
        if (rest > 0) _columnTotal[size_t(o) + 1] += rest;
    }
}

void AreaReducer::putRows(const QRgb* first, qsizetype stride, int count) {
    for (int r = 0; r < count && _sourceRow < _from.height(); ++r)
        addRow(first + r * stride);
}

// A source row meets at most two output rows, as the extent is no smaller than the target. From 5
// rows to 2, row 2 puts half its weight into each output row and completes the first.
void AreaReducer::addRow(const QRgb* row) {
    const double top = _sourceRow, bottom = std::min(_sourceRow + 1.0, _extent.height());
    if (bottom > top) {
        std::fill(_row.begin(), _row.end(), 0.f);
        for (int x = 0; x < _from.width(); ++x) {
            const QRgb p = row[x];
            const float a = float(qAlpha(p)), r = float(qRed(p)), g = float(qGreen(p)), b = float(qBlue(p));
            const float share = _columnShare[size_t(x)], rest = _columnRest[size_t(x)];
            float* d = &_row[size_t(_column[size_t(x)]) * 4];
            d[0] += share * a;
            d[1] += share * r;
            d[2] += share * g;
            d[3] += share * b;
            if (rest > 0.f) {
                d[4] += rest * a;
                d[5] += rest * r;
                d[6] += rest * g;
                d[7] += rest * b;
            }
        }
        const double boundary = (_outputRow + 1) * _rowsPerOutput;
        const bool last = _outputRow + 1 >= _to.height();
        // The slack treats a boundary missed by rounding as met, so no sliver spills into the next
        // row. The last output row has no boundary and takes whatever remains.
        if (last || bottom <= boundary + slack) {
            accumulate(_current, float(bottom - top));
            _currentWeight += bottom - top;
            if (!last && bottom >= boundary - slack) emitRow();
        } else {
            accumulate(_current, float(boundary - top));
            _currentWeight += boundary - top;
            accumulate(_next, float(bottom - boundary));
            _nextWeight += bottom - boundary;
            emitRow();
        }
    }
    ++_sourceRow;
    // Rows past the extent add nothing but are still counted, so the last output row leaves with
    // the final source row.
    if (_sourceRow == _from.height() && _outputRow < _to.height()) emitRow();
}

void AreaReducer::accumulate(std::vector<float>& into, float weight) {
    for (size_t i = 0; i < into.size(); ++i)
        into[i] += weight * _row[i];
}

void AreaReducer::emitRow() {
    const auto channel = [](float sum, double total) {
        return std::clamp(int(std::floor(sum / total + 0.5)), 0, 255);
    };
    for (int x = 0; x < _to.width(); ++x) {
        // The divisor is the covered area, 2.5 × 2.5 = 6.25 when going from 5 × 5 to 2 × 2; the
        // floor keeps it from being zero.
        const double total = std::max(_columnTotal[size_t(x)] * _currentWeight, slack);
        const float* s = &_current[size_t(x) * 4];
        _output[size_t(x)] =
            qRgba(channel(s[1], total), channel(s[2], total), channel(s[3], total), channel(s[0], total));
    }
    // The same buffer is refilled for the next row, so the sink must use the pixels before it
    // returns.
    _out.putRows(_output.data(), 0, 1);
    ++_outputRow;
    // What spilled over the boundary becomes the start of the new current row.
    std::swap(_current, _next);
    std::fill(_next.begin(), _next.end(), 0.f);
    _currentWeight = _nextWeight;
    _nextWeight = 0;
}

} // namespace runtime
