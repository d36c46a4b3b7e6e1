#pragma once

#include "runtime/Bitmap.h"
#include "runtime/MediaPromise.h"
#include "runtime/Signal.h"

#include <QSizeF>
#include <QString>

#include <memory>

namespace runtime {

// Loads and decodes one picture at a time, off the frame loop; notices arrive on the frame loop's thread,
// never within the call that starts the load. A new load replaces the one under way.
class ImageLoader {
public:
    ImageLoader() = default;
    virtual ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // `fitBox` is the box the picture will be fitted into, aspect kept: the loader may deliver the picture
    // with fewer pixels than it has, but, within its own bound on size, never fewer than twice its fitted
    // size on either side (the bitmap keeps the picture's own size). An empty box asks for no such reduction.
    // A local path or a file: URL.
    virtual void load(const QString& url, QSizeF fitBox) = 0;
    virtual void loadPromise(const MediaPromise& promise, QSizeF fitBox) = 0;
    // Cancels the load under way and drops the picture held.
    virtual void unload() = 0;

    // The last picture delivered, until unload().
    std::shared_ptr<Bitmap> content() const { return _content; }

    Subscription onComplete(std::function<void(std::shared_ptr<Bitmap>)> listener);
    // The data could be read but not decoded.
    Subscription onError(std::function<void()> listener);
    // The data could not be read.
    Subscription onIoError(std::function<void()> listener);

protected:
    // Each may be the caller's last use of the loader: listeners may destroy it.
    void notifyComplete(std::shared_ptr<Bitmap> bitmap);
    void notifyError() { _error.notify(); }
    void notifyIoError() { _ioError.notify(); }
    void clearContent() { _content.reset(); }

private:
    std::shared_ptr<Bitmap> _content;
    Signal<std::shared_ptr<Bitmap>> _complete;
    Signal<> _error;
    Signal<> _ioError;
};

} // namespace runtime
