/*
 * Puts a sign-in layer on a window's stage and takes it down again. The stage owns the backdrop
 * and the close button while weak references are kept here, so removal goes through each one's
 * parent; the web view is owned here. Call showButton before makeWebView, since the view's
 * rectangle is measured from the button.
 */
#include "services/share/LoginLayer.h"

#include "common/Constants.h"
#include "display/Events.h"
#include "display/Stage.h"
#include "display/Starter.h"
#include "ui/Window.h"

#include <cmath>

namespace vorlix {

LoginLayer::LoginLayer(ui::Window& window, runtime::WebViewFactory& webViews)
    : _window(window)
    , _webViews(webViews) {}

LoginLayer::~LoginLayer() {
    removeWebView();
    removeButton();
}

void LoginLayer::showButton(std::function<void()> onClose) {
    display::Starter* display = _window.display();
    // When the button is already up, the new onClose is dropped and the first callback stays in
    // force.
    if (_buttonBack || !display) return;
    display::Stage& stage = display->stage();
    const double ws = stage.stageWidth();
    const double hs = stage.stageHeight();
    _background =
        stage.addChild(std::make_unique<display::Quad>(ws, hs, QColor::fromRgb(Constants::APP_COLOR)));
    _background->setPosition(0, 0);

    auto button = std::make_unique<ui::Button>();
    button->setStyleName(Constants::BUTTON_CLOSE_RED);
    _closeListener =
        button->addEventListener(display::Events::TRIGGERED, [onClose = std::move(onClose)](runtime::Event&) {
            if (onClose) onClose();
        });
    _buttonBack = stage.addChild(std::move(button));
    // Validated before placing, because the position depends on the measured size: on a stage 640
    // wide, a button 60 wide goes to x = 640 - 90 = 550.
    _buttonBack->validate();
    _buttonBack->setPosition(std::trunc(ws - 1.5 * _buttonBack->width()),
                             std::trunc(0.5 * _buttonBack->height()));
}

QRectF LoginLayer::webViewRect() const {
    display::Starter* display = _window.display();
    if (!display) return {};
    const double ws = display->stage().stageWidth();
    const double hs = display->stage().stageHeight();
    const double by = _buttonBack ? _buttonBack->y() : 0;
    const double bh = _buttonBack ? _buttonBack->height() : 0;
    // A button 40 high sits at y = 20, so the view starts at 20 + 60 = 80. Without a button both
    // values are 0 and the view fills the stage.
    const double y = std::trunc(by + 1.5 * bh);
    return QRectF(0, y, ws, hs - y);
}

runtime::WebView& LoginLayer::makeWebView(bool placed) {
    // The old view goes before the new one is made, so a reference returned earlier ends here.
    removeWebView();
    _webView = _webViews.makeWebView();
    if (placed) _webView->setViewPort(webViewRect());
    return *_webView;
}

void LoginLayer::removeWebView() {
    if (!_webView) return;
    // Forgotten first: a dispose notice may reach the service that asked for this.
    std::unique_ptr<runtime::WebView> view = std::move(_webView);
    view->dispose();
}

void LoginLayer::removeButton() {
    _closeListener.reset();
    if (ui::Button* button = _buttonBack.get())
        if (display::Sprite* parent = button->parent()) parent->removeChild(button);
    _buttonBack = nullptr;
    if (display::Quad* background = _background.get())
        if (display::Sprite* parent = background->parent()) parent->removeChild(background);
    _background = nullptr;
}

} // namespace vorlix
