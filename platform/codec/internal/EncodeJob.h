#pragma once

#include "codec/internal/RgbaRows.h"

#include <QByteArray>

namespace codec {

// One encoding of an image's rows, done a unit at a time so that it can be spread over frames.
// Subclasses speak to their library; the order of the work and the failures are handled here.
class EncodeJob {
public:
    virtual ~EncodeJob();
    EncodeJob(const EncodeJob&) = delete;
    EncodeJob& operator=(const EncodeJob&) = delete;

    // Does the next unit; false once the encoding has finished or failed.
    bool step();
    // The whole file once step() has returned false; empty when the encoding failed.
    QByteArray takeResult();
    // Runs every unit at once.
    QByteArray runToEnd();

protected:
    // `format` names the encoding in the debug line of a failure.
    EncodeJob(const QImage& image, const char* format);

    // Each returns false (0 rows) on a library error, its message in _error.
    virtual bool begin() = 0;
    // Writes the next rows from _y on; returns how many.
    virtual int writeRows() = 0;
    virtual bool finish() = 0;
    // Frees the library's state; called again by the subclass's destructor.
    virtual void release() = 0;

    RgbaRows _rows;
    int _y = 0;
    QByteArray _bytes;
    QByteArray _error;

private:
    bool fail();

    enum class State { Pending, Writing, Done };
    State _state = State::Pending;
    const char* _format;
};

} // namespace codec
