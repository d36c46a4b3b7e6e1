/*
 * Connects listeners to the gallery's three outcomes, a picture, a cancel or an error, each
 * through its own signal, and returns the connection as a Subscription.
 */
#include "runtime/GalleryBrowser.h"

namespace runtime {

GalleryBrowser::~GalleryBrowser() = default;

Subscription GalleryBrowser::onSelect(std::function<void(const MediaPromise&)> listener) {
    return _select.connect(std::move(listener));
}

Subscription GalleryBrowser::onCancel(std::function<void()> listener) {
    return _cancel.connect(std::move(listener));
}

Subscription GalleryBrowser::onError(std::function<void()> listener) {
    return _error.connect(std::move(listener));
}

} // namespace runtime
