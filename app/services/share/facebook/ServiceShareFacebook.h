#pragma once

#include "common/Constants.h"
#include "mvc/Actor.h"
#include "net/FacebookSdk.h"
#include "runtime/Bitmap.h"
#include "services/share/LoginLayer.h"
#include "services/share/facebook/IServiceShareFacebook.h"

#include <QString>

#include <memory>

namespace net {
class HttpClient;
}
namespace runtime {
class Event;
class WebView;
class WebViewFactory;
} // namespace runtime
namespace ui {
class ResourceManager;
class Window;
} // namespace ui

namespace vorlix {

// Posts the card to the user's Facebook photos through the SDK: signs in first when the run has no session
// yet, in a web view under the login layer's close button.
class ServiceShareFacebook : public mvc::Actor, public IServiceShareFacebook {
public:
    // The permissions asked for at login, in this order.
    static const QStringList PERMISSIONS;
    // The fixed message of a failed login (no text of the bundle).
    static inline const QString LOGIN_ERROR = QStringLiteral("Login Error");
    static inline const QString FILE_NAME = QStringLiteral("FILE_NAME");

    // `http` and `webViews` must outlive the service.
    ServiceShareFacebook(ui::Window& window, net::HttpClient& http, runtime::WebViewFactory& webViews,
                         net::FacebookHosts hosts = {Constants::FACEBOOK_WEB_HOST,
                                                     Constants::FACEBOOK_GRAPH_HOST},
                         QString appId = Constants::FACEBOOK_APP_ID);
    ~ServiceShareFacebook() override;

    void isNetworkAvailable(bool value) override;
    void share(const QImage& card, const QString& message = QString()) override;

    // The web view handed to the SDK's login: made once, placed under the close button, kept until close.
    runtime::WebView* getWebView();

    // The login layer's pieces, while they are up.
    display::Quad* _background() const { return _loginLayer.background(); }
    ui::Button* _buttonBack() const { return _loginLayer.buttonBack(); }
    runtime::WebView* facebookWebView() const { return _loginLayer.webView(); }
    const net::FacebookSdk& sdk() const { return _sdk; }

private:
    void _loginToFacebook();
    void _handlerLogin(const net::FacebookSdk::Result& result);
    void _postData();
    void callback(const net::FacebookSdk::Result& result);
    // `event` is the close button's trigger; null when the service's own flow closes the layer.
    void _handlerClose(runtime::Event* event);
    void _removeButton();

    void sendLoader(const QString& type);
    void sendMessage(const QString& text);
    QString text(const QString& key) const;

    ui::Window& _window;
    LoginLayer _loginLayer; // the close button, the backdrop and the web view handed to the login
    bool _isNetworkAvailable = false;
    ui::ResourceManager& _resourceManager;
    std::shared_ptr<runtime::Bitmap> _photo;
    QString _message;
    // The login awaited; close moves it on, so that a report of an earlier one is dropped.
    quint64 _login = 0;
    // Last: it goes first, and its callbacks with it.
    net::FacebookSdk _sdk;
};

} // namespace vorlix
