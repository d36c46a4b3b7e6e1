/*
 * Keeps the first successful write to a path, refuses later ones and counts refused attempts too.
 */
#include "support/MemoryFileWriter.h"

namespace support {

bool MemoryFileWriter::write(const QString& absolutePath, const QByteArray& bytes) {
    ++_writeCount;
    if (_failing || _files.contains(absolutePath)) return false;
    _files.insert(absolutePath, bytes);
    return true;
}

} // namespace support
