#pragma once

#include "runtime/MediaPromise.h"
#include "runtime/Signal.h"

namespace runtime {

// The device's picture browser: lets the user pick one image. Exactly one notice answers each browse.
class GalleryBrowser {
public:
    GalleryBrowser() = default;
    virtual ~GalleryBrowser();
    GalleryBrowser(const GalleryBrowser&) = delete;
    GalleryBrowser& operator=(const GalleryBrowser&) = delete;

    virtual bool isSupported() const = 0;
    // Opens the browser and returns at once; the answer follows as a notice.
    virtual void browseForImage() = 0;

    Subscription onSelect(std::function<void(const MediaPromise&)> listener);
    Subscription onCancel(std::function<void()> listener);
    Subscription onError(std::function<void()> listener);

protected:
    void notifySelect(const MediaPromise& promise) { _select.notify(promise); }
    void notifyCancel() { _cancel.notify(); }
    void notifyError() { _error.notify(); }

private:
    Signal<const MediaPromise&> _select;
    Signal<> _cancel;
    Signal<> _error;
};

} // namespace runtime
