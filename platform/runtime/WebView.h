#pragma once

#include "runtime/Signal.h"

#include <QRectF>
#include <QString>
#include <QUrl>

#include <memory>

namespace runtime {

// A load that failed: the address, and the engine's code and text for the failure.
struct WebViewError {
    QUrl url;
    int code = 0;
    QString text;
};

// A native web view on the native layer, above the whole display. Its viewport is in stage pixels.
// Notices: the location changed (never for an empty address), a load failed, a page is complete.
// After dispose() the view is off the stage, loads nothing and notifies nothing but its one dispose notice,
// which also comes when a view is destroyed undisposed; a listener may dispose or destroy the view from
// within a notice.
class WebView {
public:
    WebView();
    virtual ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void loadUrl(const QUrl& url);

    QRectF viewPort() const { return _viewPort; }
    void setViewPort(const QRectF& stageRect);
    bool isVisible() const { return _visible; }
    void setVisible(bool visible);

    void dispose();
    bool isDisposed() const { return *_disposed; }

    Subscription onLocationChange(std::function<void(const QUrl&)> listener);
    Subscription onError(std::function<void(const WebViewError&)> listener);
    Subscription onComplete(std::function<void(const QUrl&)> listener);
    // Once, when the view is disposed: a holder that does not own the view learns it may no longer touch it.
    Subscription onDispose(std::function<void()> listener);

protected:
    // What each kind of view does; none is called once the view is disposed.
    virtual void doLoad(const QUrl& url) = 0;
    virtual void applyViewPort(const QRectF& stageRect) = 0;
    virtual void applyVisible(bool visible) = 0;
    virtual void release() = 0;

    void notifyLocationChange(const QUrl& location);
    void notifyError(const WebViewError& error);
    void notifyComplete(const QUrl& url);

private:
    template <class Arg> Subscription connect(Signal<Arg>& signal, std::function<void(Arg)> listener);

    // Shared with the listeners' guards, so that a notice under way stops when the view goes.
    std::shared_ptr<bool> _disposed;
    QRectF _viewPort;
    bool _visible = true;
    Signal<const QUrl&> _locationChange;
    Signal<const WebViewError&> _error;
    Signal<const QUrl&> _complete;
    Signal<> _dispose;
};

} // namespace runtime
