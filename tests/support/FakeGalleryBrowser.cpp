/*
 * Takes a browse request without opening a gallery or notifying a listener.
 */
#include "support/FakeGalleryBrowser.h"

namespace support {

void FakeGalleryBrowser::browseForImage() {
    ++_browseCount;
}

} // namespace support
