/*
 * Keeps the description and picture of each call together, in order.
 */
#include "support/RecordingShareSheet.h"

namespace support {

void RecordingShareSheet::show(const runtime::ShareDescription& description, const QImage& picture) {
    _shown << Shown{description, picture};
}

} // namespace support
