#pragma once

#include "runtime/MediaRequest.h"

namespace runtime {

// The device's camera capture screen for one still photo, answered by onComplete (onMedia).
class CameraCapture : public MediaRequest {
public:
    void request() final { launch(); }
    virtual void launch() = 0;

    Subscription onComplete(std::function<void(const MediaPromise&)> listener) {
        return onMedia(std::move(listener));
    }

protected:
    void notifyComplete(const MediaPromise& promise) { notifyMedia(promise); }
};

} // namespace runtime
