#pragma once

#include "codec/JpegEncoder.h"
#include "display/DisplayObject.h"
#include "mvc/Actor.h"
#include "net/HttpClient.h"
#include "net/TwitterClient.h"
#include "runtime/Subscription.h"
#include "runtime/WebView.h"
#include "runtime/WebViewFactory.h"
#include "services/share/twiter/IServiceShareTwitter.h"
#include "ui/Window.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <map>
#include <memory>

namespace display {
class Quad;
}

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

    // The share text: "Vorlix " and the store link.
    const QString& message() const { return _message; }
    // The picture that will be posted.
    const QImage& photoBitmap() const { return _photoBitmap; }

private:
    void handlerCompleteRequestToken();
    // Any failure of the request token.
    void handlerIOError();
    void showWebView();
    void handlerFocusIn();
    void handlerPin();
    void handlerSetPinError(quint64 request, const net::HttpResponse& response);
    void handlerCompleteAccessToken(quint64 request);
    void handlerCompleteEncode(QByteArray jpeg);
    void handlerPostComplete();
    void handlerErrorRequest();
    // `byUser`: the close button; the share ends and "LOADING_FINISHED" goes out.
    void handlerClose(bool byUser);
    void removeButton();

    void sendLoader(const QString& type);
    // "ERROR" with a new VOError holding the text of `key`.
    void showMessage(const QString& key);

    ui::Window& _window;
    runtime::WebViewFactory& _webViews;
    net::TwitterClient _twitter;
    // The request-token request while it runs.
    runtime::Subscription _pendingRequest;
    std::unique_ptr<runtime::WebView> _webView;
    bool _isNetworkAvailable = false;
    ui::ResourceManager& _resourceManager;
    display::WeakRef<ui::Button> _buttonBack;
    display::WeakRef<ui::Button> _buttonPin;
    display::WeakRef<ui::TextInput> _inputPin;
    QImage _photoBitmap;
    display::WeakRef<display::Quad> _background;
    QString _requestURL;
    QString _message;
    std::unique_ptr<codec::JpegEncoder> _encoder;

    QString _storeLink;
    // The access-token requests in flight, one per press of "Pin".
    std::map<quint64, runtime::Subscription> _pinRequests;
    quint64 _nextPinRequest = 1;
    runtime::Subscription _encoding;
    runtime::Subscription _postRequest;
    runtime::Lifetime _layerListeners;
};

} // namespace vorlix
