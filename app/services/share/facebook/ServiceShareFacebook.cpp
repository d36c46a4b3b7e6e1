/*
 * Shrinks a card when needed, makes sure there is a session and posts the card as a PNG to the
 * user's photos. The photo and the message wait in fields, because a login may come between share
 * and _postData. Results leave as bus events: loading started and finished, and a message event
 * used for success as well as failure. A login counter ties each login report to the attempt still
 * awaited.
 */
#include "services/share/facebook/ServiceShareFacebook.h"

#include "EventAbstract.h"
#include "codec/PngEncoder.h"
#include "common/Constants.h"
#include "common/Log.h"
#include "common/Utils.h"
#include "display/Events.h"
#include "model/loading/EventActorLoader.h"
#include "model/vo/VOError.h"
#include "runtime/Event.h"
#include "runtime/WebView.h"
#include "ui/ResourceManager.h"
#include "ui/Window.h"

namespace vorlix {

const QStringList ServiceShareFacebook::PERMISSIONS{
    QStringLiteral("email"), QStringLiteral("read_stream"), QStringLiteral("publish_stream"),
    QStringLiteral("publish_actions"), QStringLiteral("user_about_me")};

ServiceShareFacebook::ServiceShareFacebook(ui::Window& window, net::HttpClient& http,
                                           runtime::WebViewFactory& webViews, net::FacebookHosts hosts,
                                           QString appId)
    : _window(window)
    , _loginLayer(window, webViews)
    , _resourceManager(window.resourceManager())
    , _sdk(window.clock(), http, std::move(appId), std::move(hosts)) {}

ServiceShareFacebook::~ServiceShareFacebook() = default;

// The flag starts as false, so until this is called with true, share ends with the network
// message.
void ServiceShareFacebook::isNetworkAvailable(bool value) {
    _isNetworkAvailable = value;
}

void ServiceShareFacebook::share(const QImage& card, const QString&) {
    _message = QStringLiteral("Vorlix ") + Constants::STORE_LINK;
    if (!_isNetworkAvailable) {
        sendMessage(text(QStringLiteral("error.network")));
        return;
    }
    // One side reaching its limit is enough to resize; a card below both limits is posted as it
    // is.
    const bool fit =
        card.width() >= Constants::POST_IMAGE_WIDTH || card.height() >= Constants::POST_IMAGE_HEIGHT;
    _photo = std::make_shared<runtime::Bitmap>(
        fit ? Utils::resizeAcpectRation(card, Constants::POST_IMAGE_WIDTH, Constants::POST_IMAGE_HEIGHT)
            : card);

    // A session's token is absent (null) or a text, which may be empty.
    const std::optional<net::FacebookSdk::Session> session = _sdk.currentSession();
    // isEmpty holds for a null text too, so isNull is what tells an absent token from an empty
    // one. Absent logs in at once, a filled token posts without a login, and an empty token or no
    // session starts the SDK up first.
    if (session && session->accessToken.isNull()) {
        _loginToFacebook();
    } else if (session && !session->accessToken.isEmpty()) {
        _postData();
    } else {
        // The start-up result is ignored: the login follows either way.
        _sdk.startUp([this](bool) { _loginToFacebook(); });
    }
    sendLoader(EventActorLoader::LOADING_STARTED);
}

void ServiceShareFacebook::_loginToFacebook() {
    // After a failed login the layer is still up, so another attempt keeps its button and
    // callback.
    if (!_loginLayer.buttonBack())
        _loginLayer.showButton([this] {
            // The event matters only by not being null, which tells _handlerClose that the user
            // closed the layer.
            runtime::Event pressed(display::Events::TRIGGERED);
            _handlerClose(&pressed);
        });
    // Each attempt captures its own number, and closing raises the counter as well. If login 1 is
    // closed, _login becomes 2, and a late report carrying 1 is dropped.
    const quint64 login = ++_login;
    _sdk.login(_window.nativeStage(), PERMISSIONS, *getWebView(),
               [this, login](const net::FacebookSdk::Result& result) {
                   if (login != _login) {
                       qCDebug(lcVorlix) << "Facebook login reported after close: dropped";
                       return;
                   }
                   _handlerLogin(result);
               });
}

runtime::WebView* ServiceShareFacebook::getWebView() {
    if (!_loginLayer.webView()) _loginLayer.makeWebView();
    return _loginLayer.webView();
}

void ServiceShareFacebook::_handlerLogin(const net::FacebookSdk::Result& result) {
    if (result.success) {
        _removeButton();
        _postData();
    } else {
        // The layer stays up so that the user can still close it; the loading ends here because no
        // post follows.
        sendMessage(LOGIN_ERROR);
        sendLoader(EventActorLoader::LOADING_FINISHED);
    }
}

void ServiceShareFacebook::_postData() {
    // Read again rather than passed on from share, since a login in between has changed the
    // session.
    const std::optional<net::FacebookSdk::Session> session = _sdk.currentSession();
    codec::PngEncoder encoder(_window.clock());
    encoder.setCompression(codec::PngEncoder::Compression::Fast);
    net::FacebookSdk::PhotoParams params{encoder.encode(_photo->bitmapData()), FILE_NAME, _message,
                                         session ? session->accessToken : QString()};
    _sdk.graphCall(QStringLiteral("me/photos"), params,
                   [this](const net::FacebookSdk::Result& result) { callback(result); });
}

void ServiceShareFacebook::callback(const net::FacebookSdk::Result& result) {
    // Success and failure share this path and differ only in the text chosen.
    const QString message =
        text(result.success ? QStringLiteral("service.shared") : QStringLiteral("error.unavailable"));
    sendLoader(EventActorLoader::LOADING_FINISHED);
    sendMessage(message);
}

void ServiceShareFacebook::_handlerClose(runtime::Event* event) {
    _loginLayer.removeWebView();
    _removeButton();
    // A login still under way is no longer awaited.
    ++_login;
    // A null event leaves the loading state alone, for a flow that goes on after the layer is
    // gone.
    if (event) sendLoader(EventActorLoader::LOADING_FINISHED);
}

void ServiceShareFacebook::_removeButton() {
    _loginLayer.removeButton();
}

void ServiceShareFacebook::sendLoader(const QString& type) {
    EventActorLoader event(type);
    dispatch(event);
}

void ServiceShareFacebook::sendMessage(const QString& message) {
    auto error = std::make_shared<VOError>();
    error->message(message);
    EventAbstract event(EventAbstract::ERROR, error);
    dispatch(event);
}

QString ServiceShareFacebook::text(const QString& key) const {
    return _resourceManager.getString(Constants::RESOURCES_BUNDLE, key);
}

} // namespace vorlix
