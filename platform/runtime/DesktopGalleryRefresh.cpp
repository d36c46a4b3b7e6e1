/*
 * Writes the new file's path to the debug log and does nothing more.
 */
#include "runtime/DesktopGalleryRefresh.h"

#include "runtime/EventDispatcher.h"

namespace runtime {

void DesktopGalleryRefresh::refresh(const QString& absolutePath) {
    qCDebug(lcRuntime) << "gallery refresh:" << absolutePath;
}

} // namespace runtime
