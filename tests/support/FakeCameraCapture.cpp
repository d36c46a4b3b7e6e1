/*
 * Takes a launch without opening a camera or notifying a listener.
 */
#include "support/FakeCameraCapture.h"

namespace support {

void FakeCameraCapture::launch() {
    ++_launchCount;
}

} // namespace support
