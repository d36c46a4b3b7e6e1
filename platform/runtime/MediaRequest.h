#pragma once

#include "runtime/MediaPromise.h"
#include "runtime/Signal.h"

#include <functional>

namespace runtime {

// A request to the device for one picture: the gallery browser or the camera capture screen. Exactly one
// notice answers each request: the picture, a cancel or an error.
class MediaRequest {
public:
    virtual ~MediaRequest();
    MediaRequest(const MediaRequest&) = delete;
    MediaRequest& operator=(const MediaRequest&) = delete;

    virtual bool isSupported() const = 0;
    // Opens the device's screen and returns at once; the answer follows as a notice.
    virtual void request() = 0;

    Subscription onMedia(std::function<void(const MediaPromise&)> listener);
    Subscription onCancel(std::function<void()> listener);
    Subscription onError(std::function<void()> listener);

protected:
    MediaRequest() = default;
    void notifyMedia(const MediaPromise& promise) { _media.notify(promise); }
    void notifyCancel() { _cancel.notify(); }
    void notifyError() { _error.notify(); }

private:
    Signal<const MediaPromise&> _media;
    Signal<> _cancel;
    Signal<> _error;
};

} // namespace runtime
