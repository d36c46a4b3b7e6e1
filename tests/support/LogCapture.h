#pragma once

#include <QStringList>

namespace support {

// Collects the debug lines written while it exists, from any thread.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    bool contains(const QString& text) const;

private:
    QStringList _lines;
};

} // namespace support
