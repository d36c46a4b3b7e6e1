#pragma once

#include "runtime/MediaPromise.h"
#include "runtime/Signal.h"

namespace runtime {

// The device's camera capture screen for one still photo. Exactly one notice answers each launch.
class CameraCapture {
public:
    CameraCapture() = default;
    virtual ~CameraCapture();
    CameraCapture(const CameraCapture&) = delete;
    CameraCapture& operator=(const CameraCapture&) = delete;

    virtual bool isSupported() const = 0;
    // Shows the capture screen and returns at once; the answer follows as a notice.
    virtual void launch() = 0;

    Subscription onComplete(std::function<void(const MediaPromise&)> listener);
    Subscription onCancel(std::function<void()> listener);
    Subscription onError(std::function<void()> listener);

protected:
    void notifyComplete(const MediaPromise& promise) { _complete.notify(promise); }
    void notifyCancel() { _cancel.notify(); }
    void notifyError() { _error.notify(); }

private:
    Signal<const MediaPromise&> _complete;
    Signal<> _cancel;
    Signal<> _error;
};

} // namespace runtime
