/*
 * Keeps pictures only while connected. Releasing drops those it has and ends status notices for
 * good, even if the fake is set connected again.
 */
#include "support/FakeInstagramHandOff.h"

namespace support {

void FakeInstagramHandOff::handOver(const QImage& picture) {
    if (_connected) _pictures << picture;
}

void FakeInstagramHandOff::release() {
    _connected = false;
    _released = true;
    _pictures.clear();
}

void FakeInstagramHandOff::sendStatus(const QString& code, const QString& level) {
    if (!_released) notifyStatus({code, level}); // may destroy this
}

} // namespace support
