#include "services/share/instagram/ServiceShareInstagram.h"

namespace vorlix {

ServiceShareInstagram::ServiceShareInstagram(runtime::InstagramHandOffFactory& handOffs)
    : _handOffs(handOffs) {}

ServiceShareInstagram::~ServiceShareInstagram() {
    _statusListener.reset();
    if (instagramios) instagramios->release();
}

void ServiceShareInstagram::share(const QImage& value, const QString&) {
    if (!instagramios) {
        instagramios = _handOffs.make();
        // Once per hand-off, however many shares reuse it: one notice releases it once.
        _statusListener = instagramios->onStatus([this](const runtime::HandOffStatus&) { onStatus(); });
    }
    instagramios->handOver(value);
}

void ServiceShareInstagram::onStatus() {
    // Any code ends the hand-off; the next share makes a new one.
    _statusListener.reset();
    instagramios->release();
    instagramios.reset();
}

} // namespace vorlix
