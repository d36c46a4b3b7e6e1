/*
 * Wraps the test's picture in a shared bitmap for the load listeners, and counts unloads as it
 * clears the content.
 */
#include "support/FakeImageLoader.h"

namespace support {

void FakeImageLoader::unload() {
    ++_unloadCount;
    clearContent();
}

void FakeImageLoader::complete(QImage image) {
    notifyComplete(std::make_shared<runtime::Bitmap>(std::move(image)));
}

} // namespace support
