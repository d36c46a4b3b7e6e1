/*
 * Drives one encoding as a small state machine: the first step begins the file and writes rows,
 * later steps write more, and the step that reaches the last row also finishes it. Success and
 * failure both release the library's state and end in Done.
 */
#include "codec/internal/EncodeJob.h"

#include "codec/internal/Logging.h"

#include <utility>

namespace codec {

EncodeJob::EncodeJob(const QImage& image, const char* format)
    : _rows(image)
    , _format(format) {}

EncodeJob::~EncodeJob() = default;

bool EncodeJob::step() {
    if (_state == State::Done) return false;
    if (_state == State::Pending) {
        if (_rows.width() <= 0 || _rows.height() <= 0) {
            _error = "empty image";
            return fail();
        }
        if (!begin()) return fail();
        _state = State::Writing;
    }
    const int written = writeRows();
    // Zero rows count as failure too; otherwise _y would stand still and runToEnd() would loop
    // forever.
    if (written <= 0) return fail();
    _y += written;
    if (_y < _rows.height()) return true;
    if (!finish()) return fail();
    release();
    _state = State::Done;
    return false;
}

QByteArray EncodeJob::takeResult() {
    return std::exchange(_bytes, {});
}

QByteArray EncodeJob::runToEnd() {
    while (step()) {
    }
    return takeResult();
}

bool EncodeJob::fail() {
    qCDebug(lcCodec) << _format << "encoding failed:" << _error.constData();
    release();
    // Drops the partly written file, so that takeResult() returns empty.
    _bytes.clear();
    _state = State::Done;
    return false;
}

} // namespace codec
