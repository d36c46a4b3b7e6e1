/*
 * Appends each path in call order, repeats included, refreshing nothing.
 */
#include "support/RecordingGalleryRefresh.h"

namespace support {

void RecordingGalleryRefresh::refresh(const QString& absolutePath) {
    _paths << absolutePath;
}

} // namespace support
