/*
 * Wraps a native view's operations and notices in one shared disposed flag. Commands check it
 * before they reach the subclass hooks, and listeners check it before they run, even in the middle
 * of a notice.
 */
#include "runtime/WebView.h"

namespace runtime {

WebView::WebView()
    : _disposed(std::make_shared<bool>(false)) {}

// release() is not called here: the subclass part is already destroyed, and the hook is pure
// virtual.
WebView::~WebView() {
    if (*_disposed) return;
    *_disposed = true;
    _dispose.notify();
}

void WebView::loadUrl(const QUrl& url) {
    if (!isDisposed()) doLoad(url);
}

void WebView::setViewPort(const QRectF& stageRect) {
    if (isDisposed()) return;
    _viewPort = stageRect;
    applyViewPort(stageRect);
}

void WebView::setVisible(bool visible) {
    if (isDisposed()) return;
    _visible = visible;
    applyVisible(visible);
}

// The flag goes up before release(), so notices raised by the teardown reach no guarded listener.
// The dispose notice comes last because a listener may destroy the view.
void WebView::dispose() {
    if (isDisposed()) return;
    *_disposed = true;
    release();
    _dispose.notify();
}

template <class Arg> Subscription WebView::connect(Signal<Arg>& signal, std::function<void(Arg)> listener) {
    return signal.connect(
        [disposed = std::weak_ptr<bool>(_disposed), listener = std::move(listener)](Arg arg) {
            // The lock fails once the view's flag has been freed.
            const auto flag = disposed.lock();
            if (flag && !*flag) listener(arg);
        });
}

Subscription WebView::onLocationChange(std::function<void(const QUrl&)> listener) {
    return connect(_locationChange, std::move(listener));
}

Subscription WebView::onError(std::function<void(const WebViewError&)> listener) {
    return connect(_error, std::move(listener));
}

Subscription WebView::onComplete(std::function<void(const QUrl&)> listener) {
    return connect(_complete, std::move(listener));
}

Subscription WebView::onDispose(std::function<void()> listener) {
    return _dispose.connect(std::move(listener));
}

void WebView::notifyLocationChange(const QUrl& location) {
    if (!location.isEmpty()) _locationChange.notify(location);
}

void WebView::notifyError(const WebViewError& error) {
    _error.notify(error);
}

void WebView::notifyComplete(const QUrl& url) {
    _complete.notify(url);
}

} // namespace runtime
