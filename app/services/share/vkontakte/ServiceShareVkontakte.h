#pragma once

#include "codec/PngEncoder.h"
#include "common/Constants.h"
#include "net/HttpClient.h"
#include "runtime/Event.h"
#include "runtime/Subscription.h"
#include "runtime/WebViewFactory.h"
#include "services/ServiceAbstract.h"
#include "services/share/LoginLayer.h"
#include "services/share/vkontakte/IServiceShareVkontakte.h"

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace ui {
class Window;
}

namespace vorlix {

// Where the service signs in and posts; each host may carry a port.
struct VkontakteHosts {
    QString oauth = Constants::VK_OAUTH_HOST;
    QString api = Constants::VK_API_HOST;
};

// Posts the card to the user's VK wall: an implicit-grant sign-in in the login layer, then four requests in
// turn (upload address, the PNG upload, saving it as a wall photo, the wall post).
class ServiceShareVkontakte : public ServiceAbstract, public IServiceShareVkontakte {
public:
    ServiceShareVkontakte(ui::Window& window, net::HttpClient& http, runtime::WebViewFactory& webViews,
                          VkontakteHosts hosts = {}, QString appId = Constants::VKONTAKTE_APP_ID);
    ~ServiceShareVkontakte() override;

    void isNetworkAvailable(bool value) override { _isNetworkAvailable = value; }
    void share(const QImage& value, const QString& message = QString()) override;

    // The login layer's pieces, while it is up.
    display::Quad* _background() const { return _loginLayer.background(); }
    ui::Button* _buttonBack() const { return _loginLayer.buttonBack(); }
    runtime::WebView* webView() const { return _loginLayer.webView(); }
    const QImage& photoBitmap() const { return _photoBitmap; }

private:
    void _showWebView();
    // Closes the whole layer; with the close button's notice, also ends the share.
    void _handlerClose(runtime::Event* event);
    void _removeButton();

    void locationChange(const QUrl& location);
    // The redirect's token and user id, read from its fragment by name; false for any other address.
    bool readRedirect(const QUrl& location);

    void requestUploadServer();
    void uploadServerReceived(const net::HttpResponse& response);
    void uploadPhotoReceived(const net::HttpResponse& response);
    void savedWallPhotoReceived(const net::HttpResponse& response);
    void wallPostReceived(const net::HttpResponse& response);
    // The reply as a JSON object; false, and the share ended, when the request failed or the reply is none.
    bool readReply(const net::HttpResponse& response, const char* step, QJsonObject& reply);
    void sendForm(runtime::Subscription& request, const QString& method, const net::FormBody& form,
                  void (ServiceShareVkontakte::*received)(const net::HttpResponse&));
    void fail(const char* step, const char* why);

    LoginLayer _loginLayer; // the web view, the close button and the backdrop
    bool _isNetworkAvailable = false;
    QImage _photoBitmap;
    QString _requestURL;
    QString _message;
    QString _access_token;
    QString _user_id;
    runtime::Subscription _requestUploadServer;
    runtime::Subscription _requestUploadPhoto;
    runtime::Subscription _requestSaveWallPhoto;
    runtime::Subscription _requestWallPost;
    QJsonObject _uploadServerObject;
    QJsonObject _uploadPhotoObject;
    QJsonObject _savedWallPhotoObject;

    net::HttpClient& _http;
    codec::PngEncoder _pngEncoder;
    VkontakteHosts _hosts;
    QString _appId;
    runtime::Subscription _locationListener;
};

} // namespace vorlix
