/*
 * Connects listeners to the loader's outcomes and stores a finished picture before announcing it.
 */
#include "runtime/ImageLoader.h"

namespace runtime {

ImageLoader::~ImageLoader() = default;

Subscription ImageLoader::onComplete(std::function<void(std::shared_ptr<Bitmap>)> listener) {
    return _complete.connect(std::move(listener));
}

Subscription ImageLoader::onError(std::function<void()> listener) {
    return _error.connect(std::move(listener));
}

Subscription ImageLoader::onIoError(std::function<void()> listener) {
    return _ioError.connect(std::move(listener));
}

void ImageLoader::notifyComplete(std::shared_ptr<Bitmap> bitmap) {
    // Set before the notice, so that content() already returns the new picture inside a listener;
    // no member is used once the listeners have run.
    _content = bitmap;
    _complete.notify(std::move(bitmap));
}

} // namespace runtime
