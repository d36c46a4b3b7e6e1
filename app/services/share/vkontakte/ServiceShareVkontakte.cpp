/*
 * Puts a picture on the user's VK wall as a chain in which each reply handler sends the next
 * request. share() checks the network flag, which starts as false, prepares picture, text and
 * sign-in address, and opens the page; locationChange() waits for the redirect that carries the
 * token. From then on token, user id, picture and text stay in members for the steps that need
 * them. The chain ends in wallPostReceived() or fail(), and both send LOADING_FINISHED before
 * showing a message.
 */
#include "services/share/vkontakte/ServiceShareVkontakte.h"

#include "common/Log.h"
#include "common/Utils.h"
#include "display/Events.h"
#include "model/loading/EventActorLoader.h"
#include "net/FormBody.h"
#include "net/MultipartBody.h"
#include "ui/Window.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <cmath>

namespace vorlix {

namespace {

// Used in the redirect_uri and again in readRedirect(); the two must agree, or the page with the
// token is not recognised.
const QString BLANK_PATH = QStringLiteral("/blank.html");

// A member's value as the next request's field: text as it is, a whole number without a fraction, anything
// else as compact JSON. Empty when the member is missing or null.
QString textOf(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Below 2^53 every whole number is exact in a double and fits qint64, so the cast loses
        // nothing: 457239017.0 gives "457239017". Other values go out with 17 digits, enough to
        // read back the same double.
        if (std::trunc(number) == number && std::abs(number) < 9007199254740992.0)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

// Zero, false and an empty string count as present; only a missing member or a JSON null does not.
bool isPresent(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

} // namespace

ServiceShareVkontakte::ServiceShareVkontakte(ui::Window& window, net::HttpClient& http,
                                             runtime::WebViewFactory& webViews, VkontakteHosts hosts,
                                             QString appId)
    : ServiceAbstract(window.resourceManager())
    , _loginLayer(window, webViews)
    , _http(http)
    , _pngEncoder(window.clock())
    , _hosts(std::move(hosts))
    , _appId(std::move(appId)) {}

ServiceShareVkontakte::~ServiceShareVkontakte() {
    // The callback captures this, so the listener is let go while the other members still exist.
    _locationListener.reset();
}

void ServiceShareVkontakte::share(const QImage& value, const QString& /*message*/) {
    if (!_isNetworkAvailable) {
        showMessage(QStringLiteral("error.network"));
        return;
    }
    // Reaching either limit is enough, and a side exactly at its limit also goes through the
    // resize.
    if (value.width() >= Constants::POST_IMAGE_WIDTH || value.height() >= Constants::POST_IMAGE_HEIGHT)
        _photoBitmap =
            Utils::resizeAcpectRation(value, Constants::POST_IMAGE_WIDTH, Constants::POST_IMAGE_HEIGHT);
    else
        _photoBitmap = value;
    _message = QStringLiteral("Vorlix ") + Constants::STORE_LINK;
    const QString oauth = QStringLiteral("https://") + _hosts.oauth;
    _requestURL = oauth + QStringLiteral("/authorize?client_id=") + _appId +
                  QStringLiteral("&scope=photos,wall&redirect_uri=") + oauth + BLANK_PATH +
                  QStringLiteral("&response_type=token");
    _showWebView();
    sendLoader(EventActorLoader::LOADING_STARTED);
}

void ServiceShareVkontakte::_showWebView() {
    // A view left from an earlier share() already has its listener and close button, so it only
    // gets the new address.
    if (runtime::WebView* view = _loginLayer.webView()) {
        view->loadUrl(QUrl(_requestURL));
        return;
    }
    _loginLayer.showButton([this] {
        runtime::Event pressed(display::Events::TRIGGERED);
        _handlerClose(&pressed);
    });
    // The listener is attached before loadUrl(), so that no address change of the first page is
    // missed.
    runtime::WebView& view = _loginLayer.makeWebView();
    // Load errors and completed pages are the page's own business: only the address matters.
    _locationListener = view.onLocationChange([this](const QUrl& location) { locationChange(location); });
    view.loadUrl(QUrl(_requestURL));
}

// Takes the layer down, listener first because it belongs to the web view that goes next. A null
// event, passed after sign-in, means that the share goes on, so LOADING_FINISHED is left to the
// end of the chain; the close button passes a real one.
void ServiceShareVkontakte::_handlerClose(runtime::Event* event) {
    _locationListener.reset();
    _loginLayer.removeWebView();
    _removeButton();
    if (event) sendLoader(EventActorLoader::LOADING_FINISHED);
}

void ServiceShareVkontakte::_removeButton() {
    _loginLayer.removeButton();
}

// Until the redirect with a token turns up, nothing changes and the page stays open.
// readRedirect() has to come first, as requestUploadServer() sends the token and user id it
// stores.
void ServiceShareVkontakte::locationChange(const QUrl& location) {
    if (!readRedirect(location)) return;
    qCDebug(lcVorlix) << "VK sign-in redirect at" << net::HttpClient::loggableUrl(location);
    requestUploadServer();
    _handlerClose(nullptr);
    sendLoader(EventActorLoader::LOADING_STARTED);
}

// Host case is ignored and a missing port counts as 443, so host and host:443 match. The members
// are written only when both values are there, so a redirect without a token leaves them as they
// were.
bool ServiceShareVkontakte::readRedirect(const QUrl& location) {
    const QUrl oauth(QStringLiteral("https://") + _hosts.oauth);
    if (location.scheme() != QLatin1String("https") ||
        location.host().compare(oauth.host(), Qt::CaseInsensitive) != 0 ||
        location.port(443) != oauth.port(443) || location.path() != BLANK_PATH)
        return false;
    // Up to a second "#", if any.
    const QUrlQuery fragment(location.fragment(QUrl::FullyEncoded).section(QLatin1Char('#'), 0, 0));
    // The fragment is split while still encoded and each value decoded afterwards, so an escaped
    // separator stays inside its value: access_token=a%26b&user_id=42 gives "a&b" and "42".
    const QString token = fragment.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    const QString user = fragment.queryItemValue(QStringLiteral("user_id"), QUrl::FullyDecoded);
    if (token.isEmpty() || user.isEmpty()) return false;
    _access_token = token;
    _user_id = user;
    return true;
}

// Common sender for the three API calls. The callback keeps a reference to request, so pass one of
// the subscription members, never a local.
void ServiceShareVkontakte::sendForm(runtime::Subscription& request, const QString& method,
                                     const net::FormBody& form,
                                     void (ServiceShareVkontakte::*received)(const net::HttpResponse&)) {
    const QUrl url = net::HttpRequest::https(_hosts.api, QStringLiteral("/method/") + method);
    request =
        _http.send(net::HttpRequest::post(url, form), [this, &request, received](const net::HttpResponse& r) {
            request.reset();
            (this->*received)(r);
        });
}

void ServiceShareVkontakte::requestUploadServer() {
    net::FormBody form;
    form.add("user_id", _user_id).add("access_token", _access_token);
    sendForm(_requestUploadServer, QStringLiteral("photos.getWallUploadServer"), form,
             &ServiceShareVkontakte::uploadServerReceived);
}

// Ends the share itself on failure, so callers just return on false. An API error is still a JSON
// object and passes here; the callers that go on to another request catch it by the members it
// lacks.
bool ServiceShareVkontakte::readReply(const net::HttpResponse& response, const char* step,
                                      QJsonObject& reply) {
    if (!response.complete()) {
        qCDebug(lcVorlix) << "VK" << step << "failed:" << net::outcomeName(response.outcome)
                          << response.status << response.error;
        fail(step, "the request failed");
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        fail(step, "the reply is no JSON object");
        return false;
    }
    reply = document.object();
    return true;
}

void ServiceShareVkontakte::uploadServerReceived(const net::HttpResponse& response) {
    QJsonObject reply;
    if (!readReply(response, "upload address", reply)) return;
    _uploadServerObject = reply.value(QStringLiteral("response")).toObject();
    // A missing response or upload_url yields an empty text, hence an invalid address, and ends
    // below. StrictMode rejects a malformed address where the default mode would try to repair it.
    const QUrl uploadUrl(textOf(_uploadServerObject.value(QStringLiteral("upload_url"))), QUrl::StrictMode);
    // The picture never goes out in the clear.
    if (!uploadUrl.isValid() || uploadUrl.scheme() != QLatin1String("https") || uploadUrl.host().isEmpty()) {
        fail("upload address", "no https upload_url in the reply");
        return;
    }
    net::MultipartBody multipart(&net::MultipartBody::decimalBoundary);
    multipart.addFile("photo", "test.png", "image/png", _pngEncoder.encode(_photoBitmap));
    qCDebug(lcVorlix) << "VK upload to" << net::HttpClient::loggableUrl(uploadUrl);
    // The request holds its own copy of the body; the PNG bytes go with the multipart.
    _requestUploadPhoto =
        _http.send(net::HttpRequest::post(uploadUrl, multipart), [this](const net::HttpResponse& r) {
            _requestUploadPhoto.reset();
            uploadPhotoReceived(r);
        });
}

// Unlike the API replies, the upload reply has its members at the top level, without a "response"
// around them. Their content is not examined, only turned to text for the next form.
void ServiceShareVkontakte::uploadPhotoReceived(const net::HttpResponse& response) {
    QJsonObject reply;
    if (!readReply(response, "upload", reply)) return;
    _uploadPhotoObject = reply;
    const QJsonValue photo = reply.value(QStringLiteral("photo"));
    const QJsonValue server = reply.value(QStringLiteral("server"));
    const QJsonValue hash = reply.value(QStringLiteral("hash"));
    if (!isPresent(photo) || !isPresent(server) || !isPresent(hash)) {
        fail("upload", "photo, server or hash missing");
        return;
    }
    net::FormBody form;
    form.add("user_id", _user_id)
        .add("photo", textOf(photo))
        .add("server", textOf(server))
        .add("hash", textOf(hash))
        .add("access_token", _access_token);
    sendForm(_requestSaveWallPhoto, QStringLiteral("photos.saveWallPhoto"), form,
             &ServiceShareVkontakte::savedWallPhotoReceived);
}

void ServiceShareVkontakte::savedWallPhotoReceived(const net::HttpResponse& response) {
    QJsonObject reply;
    if (!readReply(response, "wall photo", reply)) return;
    _savedWallPhotoObject = reply;
    // toArray() gives an empty array for a missing or different "response", and the null id made
    // from it takes the failure branch.
    const QJsonArray saved = reply.value(QStringLiteral("response")).toArray();
    const QJsonValue id =
        saved.isEmpty() ? QJsonValue() : saved.first().toObject().value(QStringLiteral("id"));
    if (!isPresent(id)) {
        fail("wall photo", "no first element with an id");
        return;
    }
    net::FormBody form;
    form.add("user_id", _user_id)
        .add("access_token", _access_token)
        .add("message", _message)
        .add("owner_id", _user_id)
        .add("attachments", textOf(id));
    sendForm(_requestWallPost, QStringLiteral("wall.post"), form, &ServiceShareVkontakte::wallPostReceived);
}

void ServiceShareVkontakte::wallPostReceived(const net::HttpResponse& response) {
    if (!response.complete()) {
        // Called only for its failure path, which logs the outcome and calls fail(); the object
        // stays empty.
        QJsonObject unused;
        readReply(response, "wall post", unused);
        return;
    }
    // VK answers an API error with 200 and an "error" member.
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    if (document.isObject() && document.object().contains(QStringLiteral("error"))) {
        fail("wall post", "the API refused the post");
        return;
    }
    qCDebug(lcVorlix) << "VK wall post done";
    sendLoader(EventActorLoader::LOADING_FINISHED);
    showMessage(QStringLiteral("service.shared"));
}

// Common end for a failed step: the step and the reason go to the log, while the user sees the
// same message for all. Callers must return afterwards, as nothing here stops them.
void ServiceShareVkontakte::fail(const char* step, const char* why) {
    qCDebug(lcVorlix) << "VK share ended at the" << step << "step:" << why;
    sendLoader(EventActorLoader::LOADING_FINISHED);
    showMessage(QStringLiteral("error.unavailable"));
}

} // namespace vorlix
