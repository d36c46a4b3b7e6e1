#pragma once

#include "display/Quad.h"
#include "runtime/Subscription.h"
#include "runtime/WebView.h"
#include "runtime/WebViewFactory.h"
#include "ui/Button.h"

#include <QRectF>

#include <functional>
#include <memory>

namespace ui {
class Window;
}

namespace vorlix {

// The sign-in layer of a share service, at the top of the display: an opaque backdrop in the app colour,
// the red close button at the top right and, below the button, a native web view. Each piece is made and
// taken away by its service's flow; the close button calls back and does nothing else.
class LoginLayer {
public:
    LoginLayer(ui::Window& window, runtime::WebViewFactory& webViews);
    ~LoginLayer();
    LoginLayer(const LoginLayer&) = delete;
    LoginLayer& operator=(const LoginLayer&) = delete;

    // Adds the backdrop and the close button above everything on the display, unless the button is up.
    void showButton(std::function<void()> onClose);
    // Makes a web view, replacing any other, in the rectangle under the button unless `placed` is false
    // (a holder that places it itself); nothing loaded.
    runtime::WebView& makeWebView(bool placed = true);

    // Disposes the web view and forgets it; a failure while doing so is ignored.
    void removeWebView();
    // Takes the close button and the backdrop off the display.
    void removeButton();

    display::Quad* background() const { return _background.get(); }
    ui::Button* buttonBack() const { return _buttonBack.get(); }
    runtime::WebView* webView() const { return _webView.get(); }
    // Where the web view goes: from half a button height below the button down to the display's bottom.
    QRectF webViewRect() const;

private:
    ui::Window& _window;
    runtime::WebViewFactory& _webViews;
    display::WeakRef<display::Quad> _background;
    display::WeakRef<ui::Button> _buttonBack;
    std::unique_ptr<runtime::WebView> _webView;
    runtime::Subscription _closeListener;
};

} // namespace vorlix
