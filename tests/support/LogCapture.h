#pragma once

#include <QStringList>

namespace support {

// Collects the debug lines written while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const QStringList& lines() const { return _lines; }
    bool contains(const QString& text) const;

private:
    QStringList _lines;
};

} // namespace support
