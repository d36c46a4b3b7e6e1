#include "runtime/internal/AreaReducer.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {
constexpr double slack = 1e-9;
}

AreaReducer::AreaReducer(QSize from, QSize to, RowSink& out)
    : _from(from)
    , _to(to)
    , _out(out)
    , _rowsPerOutput(double(from.height()) / to.height())
    , _column(size_t(from.width()))
    , _columnShare(size_t(from.width()))
    , _columnTotal(size_t(to.width()), 0.0)
    , _row(size_t(to.width()) * 4)
    , _current(size_t(to.width()) * 4, 0.f)
    , _next(size_t(to.width()) * 4, 0.f)
    , _output(size_t(to.width())) {
    const double columnsPerOutput = double(from.width()) / to.width();
    for (int x = 0; x < from.width(); ++x) {
        const int o = std::min(int(x / columnsPerOutput), to.width() - 1);
        const double boundary = (o + 1) * columnsPerOutput;
        const double share = (x + 1 <= boundary + slack || o + 1 >= to.width()) ? 1.0 : boundary - x;
        _column[size_t(x)] = o;
        _columnShare[size_t(x)] = float(share);
        _columnTotal[size_t(o)] += share;
        if (share < 1.0) _columnTotal[size_t(o) + 1] += 1.0 - share;
    }
}

void AreaReducer::putRows(const QRgb* first, qsizetype stride, int count) {
    for (int r = 0; r < count && _sourceRow < _from.height(); ++r)
        addRow(first + r * stride);
}

void AreaReducer::addRow(const QRgb* row) {
    std::fill(_row.begin(), _row.end(), 0.f);
    for (int x = 0; x < _from.width(); ++x) {
        const QRgb p = row[x];
        const float a = float(qAlpha(p)), r = float(qRed(p)), g = float(qGreen(p)), b = float(qBlue(p));
        const float share = _columnShare[size_t(x)];
        float* d = &_row[size_t(_column[size_t(x)]) * 4];
        d[0] += share * a;
        d[1] += share * r;
        d[2] += share * g;
        d[3] += share * b;
        if (share < 1.f) {
            const float rest = 1.f - share;
            d[4] += rest * a;
            d[5] += rest * r;
            d[6] += rest * g;
            d[7] += rest * b;
        }
    }
    const double y = _sourceRow;
    const double boundary = (_outputRow + 1) * _rowsPerOutput;
    const bool last = _outputRow + 1 >= _to.height();
    if (y + 1 <= boundary + slack || last) {
        accumulate(_current, 1.f);
        _currentWeight += 1.0;
        if (y + 1 >= boundary - slack && !last) emitRow();
    } else {
        const double share = boundary - y;
        accumulate(_current, float(share));
        _currentWeight += share;
        accumulate(_next, float(1.0 - share));
        _nextWeight += 1.0 - share;
        emitRow();
    }
    ++_sourceRow;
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
        const double total = std::max(_columnTotal[size_t(x)] * _currentWeight, slack);
        const float* s = &_current[size_t(x) * 4];
        _output[size_t(x)] =
            qRgba(channel(s[1], total), channel(s[2], total), channel(s[3], total), channel(s[0], total));
    }
    _out.putRows(_output.data(), 0, 1);
    ++_outputRow;
    std::swap(_current, _next);
    std::fill(_next.begin(), _next.end(), 0.f);
    _currentWeight = _nextWeight;
    _nextWeight = 0;
}

} // namespace runtime
