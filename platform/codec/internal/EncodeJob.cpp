#include "codec/internal/EncodeJob.h"

namespace codec {

EncodeJob::~EncodeJob() = default;

QByteArray EncodeJob::runToEnd() {
    while (step()) {
    }
    return takeResult();
}

} // namespace codec
