/*
 * Takes a card through a PIN sign-in and posts it with a status, as a chain of asynchronous steps.
 * A request token leads to the authorisation page, the typed PIN to an access token, and that to
 * the JPEG encoding and the post. The picture and the message wait in fields between the steps,
 * and each running step keeps its subscription in a field until its answer comes. Loading, started
 * in share, is finished by the post's result, by a failed request token or encoding, or by the
 * user's close.
 */
#include "services/share/twiter/ServiceShareTwitter.h"

#include "EventAbstract.h"
#include "common/Constants.h"
#include "common/Log.h"
#include "common/Utils.h"
#include "display/Events.h"
#include "display/Stage.h"
#include "model/loading/EventActorLoader.h"
#include "model/vo/VOError.h"
#include "ui/Button.h"
#include "ui/ResourceManager.h"
#include "ui/TextInput.h"

namespace vorlix {

ServiceShareTwitter::Settings ServiceShareTwitter::Settings::fromConstants() {
    return {Constants::TWITTER_API_HOST, Constants::TWITTER_CONSUMER_KEY.toLatin1(),
            Constants::TWITTER_CONSUMER_SECRET.toLatin1(), Constants::STORE_LINK};
}

ServiceShareTwitter::ServiceShareTwitter(ui::Window& window, net::HttpClient& http,
                                         runtime::WebViewFactory& webViews, Settings settings)
    : _window(window)
    , _twitter(http, settings.apiHost, settings.consumerKey, settings.consumerSecret)
    , _loginLayer(window, webViews)
    , _resourceManager(window.resourceManager())
    , _storeLink(settings.storeLink) {}

ServiceShareTwitter::~ServiceShareTwitter() {
    // The PIN field and its button sit on the stage outside LoginLayer, whose own destructor would
    // not take them down.
    _removeButton();
}

void ServiceShareTwitter::isNetworkAvailable(bool value) {
    _isNetworkAvailable = value;
}

void ServiceShareTwitter::share(const QImage& card, const QString&) {
    // Checked before the loading event is sent, so this exit has no loading to finish.
    if (!_isNetworkAvailable) {
        showMessage(QStringLiteral("error.network"));
        return;
    }
    sendLoader(EventActorLoader::LOADING_STARTED);
    // The comparison includes the limit, so a card of exactly the limit on one side also goes
    // through the resize.
    if (card.width() >= Constants::POST_IMAGE_WIDTH || card.height() >= Constants::POST_IMAGE_HEIGHT)
        _photoBitmap =
            Utils::resizeAcpectRation(card, Constants::POST_IMAGE_WIDTH, Constants::POST_IMAGE_HEIGHT);
    else
        _photoBitmap = card;
    _message = QStringLiteral("Vorlix ") + _storeLink;
    qCDebug(lcVorlix) << "Twitter: starting the sign-in";
    _pendingRequest = _twitter.requestToken([this](const net::HttpResponse& response) {
        // Dropped before either handler runs, so the field no longer stands for a running request.
        _pendingRequest.reset();
        if (response.complete())
            handlerCompleteRequestToken();
        else
            handlerIOError();
    });
}

void ServiceShareTwitter::handlerCompleteRequestToken() {
    _requestURL = _twitter.authorizationUrl();
    _showWebView();
}

void ServiceShareTwitter::handlerIOError() {
    sendLoader(EventActorLoader::LOADING_FINISHED);
    showMessage(QStringLiteral("error.unavailable"));
}

void ServiceShareTwitter::_showWebView() {
    // When the layer is already up, a further share only loads its new page; the PIN field, the
    // buttons and their listeners stay.
    if (runtime::WebView* view = _loginLayer.webView()) {
        view->loadUrl(QUrl(_requestURL));
        return;
    }
    display::Starter* starter = _window.display();
    if (!starter) return;
    display::Stage& stage = starter->stage();
    _loginLayer.showButton([this] {
        runtime::Event pressed(display::Events::TRIGGERED);
        _handlerClose(&pressed);
    });
    // showButton has already validated the button, so its height can be read. The cast drops the
    // fraction: a height of 41 gives a gap of 20.
    const int gap = static_cast<int>(0.5 * _loginLayer.buttonBack()->height());
    if (!_inputPin) {
        auto input = std::make_unique<ui::TextInput>();
        input->setTypicalText(PIN_TYPICAL_TEXT);
        input->setWidth(static_cast<int>(0.6 * stage.stageWidth()));
        // Both PIN listeners are gathered in one place, so that _removeButton can drop them
        // together.
        _pinListeners +=
            input->addEventListener(ui::TextInput::FOCUS_IN, [this](runtime::Event&) { handlerFocusIn(); });
        // Added after showButton, so that the field stands in front of the backdrop.
        _inputPin = stage.addChild(std::move(input));
        // Validated here because the "Pin" button is placed from the field's width.
        _inputPin->validate();
        _inputPin->setX(gap);
        _inputPin->setY(gap);
    }
    if (!_buttonPin) {
        auto button = std::make_unique<ui::Button>();
        button->setLabel(PIN_LABEL);
        _pinListeners +=
            button->addEventListener(display::Events::TRIGGERED, [this](runtime::Event&) { handlerPin(); });
        _buttonPin = stage.addChild(std::move(button));
        _buttonPin->validate();
        // A field 384 wide at x = 20 with a gap of 20 puts the button at 20 + 384 + 20 = 424.
        _buttonPin->setX(static_cast<int>(_inputPin->x() + _inputPin->width() + gap));
        _buttonPin->setY(gap);
    }
    // Its notices are not heard: the page shows what it shows, and close is always there.
    _loginLayer.makeWebView().loadUrl(QUrl(_requestURL));
}

void ServiceShareTwitter::handlerFocusIn() {
    // Focus empties the field, so the INVALID_PIN text is gone before the user types again; a
    // half-typed PIN goes with it.
    if (_inputPin) _inputPin->setText(QString());
}

void ServiceShareTwitter::handlerPin() {
    if (_inputPin) getAccessToken(_inputPin->text());
}

void ServiceShareTwitter::getAccessToken(const QString& pin) {
    // Each press gets its own number, so several PINs can be in flight. After two presses the
    // entries are 1 and 2, and a failed answer to 2 erases only entry 2.
    const quint64 request = _nextPinRequest++;
    qCDebug(lcVorlix) << "Twitter: sending a PIN";
    // The answer comes in a later frame, so the entry is in place before it runs.
    _pinRequests[request] = _twitter.accessToken(pin, [this, request](const net::HttpResponse& response) {
        if (response.complete())
            handlerCompleteAccessToken(request);
        else
            handlerSetPinError(request, response);
    });
}

void ServiceShareTwitter::handlerSetPinError(quint64 request, const net::HttpResponse& response) {
    _pinRequests.erase(request);
    // A client error is taken as a refused PIN: the field says so, and the user can try again with
    // the layer still up.
    if (response.outcome == net::HttpOutcome::ClientError) {
        if (_inputPin) _inputPin->setText(INVALID_PIN);
        return;
    }
    // The layer stays; the message steps in front of it until the user dismisses it.
    showMessage(QStringLiteral("error.unavailable"));
}

void ServiceShareTwitter::handlerCompleteAccessToken(quint64 request) {
    _pinRequests.erase(request);
    qCDebug(lcVorlix) << "Twitter: signed in, encoding the card";
    // Kept in a field because the encoding goes on after this method returns.
    _encoder = std::make_unique<codec::JpegEncoder>(100, _window.clock());
    _encoding = _encoder->encodeAsync(_photoBitmap,
                                      [this](QByteArray jpeg) { handlerCompleteEncode(std::move(jpeg)); });
    // Null keeps the loading state on, since the encoding and the post are still to come. Closing
    // also drops the other PIN requests, so a second accepted PIN cannot start a second post.
    _handlerClose(nullptr);
}

void ServiceShareTwitter::handlerCompleteEncode(QByteArray jpeg) {
    // The JPEG now belongs to this call, so the encoder is no longer needed for the post.
    _encoding.reset();
    _encoder.reset();
    if (jpeg.isEmpty()) {
        // Nothing fit to post.
        handlerErrorRequest();
        return;
    }
    _postRequest = _twitter.updateStatusWithMedia(_message, jpeg, [this](const net::HttpResponse& response) {
        _postRequest.reset();
        if (response.complete())
            handlerPostComplete();
        else
            handlerErrorRequest();
    });
}

void ServiceShareTwitter::handlerPostComplete() {
    qCDebug(lcVorlix) << "Twitter: status posted";
    sendLoader(EventActorLoader::LOADING_FINISHED);
    // The success text travels in the same ERROR event as the failures, after the loading has
    // ended.
    showMessage(QStringLiteral("service.shared"));
}

void ServiceShareTwitter::handlerErrorRequest() {
    sendLoader(EventActorLoader::LOADING_FINISHED);
    showMessage(QStringLiteral("error.unavailable"));
}

void ServiceShareTwitter::_handlerClose(runtime::Event* event) {
    // PIN answers still on their way are not heard: after close nothing more happens.
    _pinRequests.clear();
    _loginLayer.removeWebView();
    _removeButton();
    // After the user's close no later step would end the loading, so it ends here; with null the
    // post's result does that.
    if (event) sendLoader(EventActorLoader::LOADING_FINISHED);
}

void ServiceShareTwitter::_removeButton() {
    _loginLayer.removeButton();
    _pinListeners.clear();
    // Either reference may be empty, or its object already off the stage. A second call, such as
    // the destructor's after a close, finds nothing to remove.
    for (display::DisplayObject* object : {static_cast<display::DisplayObject*>(_buttonPin.get()),
                                           static_cast<display::DisplayObject*>(_inputPin.get())})
        if (object && object->parent()) object->removeFromParent();
    _buttonPin = {};
    _inputPin = {};
}

void ServiceShareTwitter::sendLoader(const QString& type) {
    EventActorLoader event(type);
    dispatch(event);
}

void ServiceShareTwitter::showMessage(const QString& key) {
    // A new object for each message, shared with the event, so an earlier message is not changed
    // by a later one.
    auto error = std::make_shared<VOError>();
    error->message(_resourceManager.getString(Constants::RESOURCES_BUNDLE, key));
    EventAbstract event(EventAbstract::ERROR, error);
    dispatch(event);
}

} // namespace vorlix
