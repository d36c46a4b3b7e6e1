/*
 * Connects listeners to the three possible answers to a request, each kept in a signal of its own
 * so that a listener hears just the outcome it asked for.
 */
#include "runtime/MediaRequest.h"

namespace runtime {

MediaRequest::~MediaRequest() = default;

Subscription MediaRequest::onMedia(std::function<void(const MediaPromise&)> listener) {
    return _media.connect(std::move(listener));
}

Subscription MediaRequest::onCancel(std::function<void()> listener) {
    return _cancel.connect(std::move(listener));
}

Subscription MediaRequest::onError(std::function<void()> listener) {
    return _error.connect(std::move(listener));
}

} // namespace runtime
