/*
 * Connects listeners for completion, cancellation and error, each kind to its own member, and
 * hands the resulting Subscription back to the caller.
 */
#include "runtime/CameraCapture.h"

namespace runtime {

CameraCapture::~CameraCapture() = default;

Subscription CameraCapture::onComplete(std::function<void(const MediaPromise&)> listener) {
    return _complete.connect(std::move(listener));
}

Subscription CameraCapture::onCancel(std::function<void()> listener) {
    return _cancel.connect(std::move(listener));
}

Subscription CameraCapture::onError(std::function<void()> listener) {
    return _error.connect(std::move(listener));
}

} // namespace runtime
