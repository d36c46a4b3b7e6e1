#pragma once

#include "runtime/MediaRequest.h"

namespace runtime {

// The device's picture browser: lets the user pick one image, answered by onSelect (onMedia).
class GalleryBrowser : public MediaRequest {
public:
    void request() final { browseForImage(); }
    virtual void browseForImage() = 0;

    Subscription onSelect(std::function<void(const MediaPromise&)> listener) {
        return onMedia(std::move(listener));
    }

protected:
    void notifySelect(const MediaPromise& promise) { notifyMedia(promise); }
};

} // namespace runtime
