#pragma once

#include "runtime/FileWriter.h"

#include <QMap>

namespace support {

// Keeps written files in memory. Like the real writer it never replaces a file; setFailing() makes every
// write fail, as an unwritable folder would.
class MemoryFileWriter : public runtime::FileWriter {
public:
    bool write(const QString& absolutePath, const QByteArray& bytes) override;

    void setFailing(bool failing) { _failing = failing; }
    const QMap<QString, QByteArray>& files() const { return _files; }
    int writeCount() const { return _writeCount; }

private:
    QMap<QString, QByteArray> _files;
    bool _failing = false;
    int _writeCount = 0;
};

} // namespace support
