#pragma once

#include <QByteArray>

namespace codec {

// One encoding, done a unit at a time so that it can be spread over frames.
class EncodeJob {
public:
    virtual ~EncodeJob();
    // Does the next unit; false once the encoding has finished or failed.
    virtual bool step() = 0;
    // The whole file once step() has returned false; empty when the encoding failed.
    virtual QByteArray takeResult() = 0;

    // Runs every unit at once.
    QByteArray runToEnd();
};

} // namespace codec
