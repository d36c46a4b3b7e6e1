#pragma once

#include "codec/JpegEncoder.h"
#include "display/DisplayObject.h"
#include "mvc/Actor.h"
#include "net/HttpClient.h"
#include "net/TwitterClient.h"
#include "runtime/Event.h"
#include "runtime/Subscription.h"
#include "runtime/WebView.h"
#include "runtime/WebViewFactory.h"
#include "services/share/LoginLayer.h"
#include "services/share/twiter/IServiceShareTwitter.h"
#include "ui/Window.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <map>
#include <memory>

namespace ui {
class Button;
class ResourceManager;
class TextInput;
} // namespace ui

namespace vorlix {

// Posts the card as a status with media on the user's Twitter timeline. The user signs in with an
// out-of-band PIN: a request token, Twitter's authorisation page in the login layer with a PIN field and a
// "Pin" button above it, an access token, then the card as a JPEG file in a status. Closing the layer ends
// the share: an access token that arrives after that posts nothing.
class ServiceShareTwitter : public mvc::Actor, public IServiceShareTwitter {
public:
    static inline const QString PIN_LABEL = QStringLiteral("Pin");
    static inline const QString INVALID_PIN = QStringLiteral("INVALID PIN");
    // The PIN field's height is measured for this text; it is never shown.
    static inline const QString PIN_TYPICAL_TEXT = QStringLiteral("Input Pin");

    struct Settings {
        QString apiHost; // may carry a port
        QByteArray consumerKey;
        QByteArray consumerSecret;
        QString storeLink;
        // The app's settings from Constants.
        static Settings fromConstants();
    };

    // The layer goes on the window's display; `http` and `webViews` must outlive the service.
    ServiceShareTwitter(ui::Window& window, net::HttpClient& http, runtime::WebViewFactory& webViews,
                        Settings settings = Settings::fromConstants());
    ~ServiceShareTwitter() override;

    void isNetworkAvailable(bool value) override;
    void share(const QImage& card, const QString& message = QString()) override;
    // Sends the PIN as it stands, untrimmed, against the request token of this share.
    void getAccessToken(const QString& pin);

    // The picture that will be posted.
    const QImage& photoBitmap() const { return _photoBitmap; }
    // The layer's pieces, while it is up.
    display::Quad* _background() const { return _loginLayer.background(); }
    ui::Button* _buttonBack() const { return _loginLayer.buttonBack(); }
    ui::Button* buttonPin() const { return _buttonPin.get(); }
    ui::TextInput* inputPin() const { return _inputPin.get(); }
    runtime::WebView* webView() const { return _loginLayer.webView(); }

private:
    void handlerCompleteRequestToken();
    // Any failure of the request token.
    void handlerIOError();
    void _showWebView();
    void handlerFocusIn();
    void handlerPin();
    void handlerSetPinError(quint64 request, const net::HttpResponse& response);
    void handlerCompleteAccessToken(quint64 request);
    void handlerCompleteEncode(QByteArray jpeg);
    void handlerPostComplete();
    void handlerErrorRequest();
    // Closes the whole layer; with the close button's notice, also ends the share.
    void _handlerClose(runtime::Event* event);
    void _removeButton();

    void sendLoader(const QString& type);
    // "ERROR" with a new VOError holding the text of `key`.
    void showMessage(const QString& key);

    ui::Window& _window;
    net::TwitterClient _twitter;
    // The request-token request while it runs.
    runtime::Subscription _pendingRequest;
    // The web view, the close button and the backdrop.
    LoginLayer _loginLayer;
    bool _isNetworkAvailable = false;
    ui::ResourceManager& _resourceManager;
    display::WeakRef<ui::Button> _buttonPin;
    display::WeakRef<ui::TextInput> _inputPin;
    QImage _photoBitmap;
    QString _requestURL;
    QString _message;
    std::unique_ptr<codec::JpegEncoder> _encoder;

    QString _storeLink;
    // The access-token requests in flight, one per press of "Pin".
    std::map<quint64, runtime::Subscription> _pinRequests;
    quint64 _nextPinRequest = 1;
    runtime::Subscription _encoding;
    runtime::Subscription _postRequest;
    runtime::Lifetime _pinListeners;
};

} // namespace vorlix
