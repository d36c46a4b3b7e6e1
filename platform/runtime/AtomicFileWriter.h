#pragma once

#include "runtime/FileWriter.h"

namespace runtime {

// Writes a new file whole or not at all: the bytes go to a temporary file in the target folder, which is
// then renamed to the target. An existing file is never replaced; a failure leaves nothing behind.
class AtomicFileWriter : public FileWriter {
public:
    bool write(const QString& absolutePath, const QByteArray& bytes) override;
};

} // namespace runtime
