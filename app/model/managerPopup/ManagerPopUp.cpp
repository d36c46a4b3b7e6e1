/*
 * Drives three popups through one cycle: make or reuse the popup, size it, attach listeners where
 * an answer is handled here, then hand it to the popup layer. Hiding takes it back into its holder
 * for the next time. A choice in the share chooser is dispatched as an EventManagerPopup, after
 * which the chooser closes. The listener members also tell whether listening is in place, so they
 * have to be cleared when their popup is hidden or gone.
 */
#include "model/managerPopup/ManagerPopUp.h"

#include "common/Log.h"
#include "model/managerPopup/EventManagerPopup.h"
#include "ui/Control.h"
#include "ui/PopUpManager.h"
#include "views/popups/EventPopupAbstract.h"
#include "views/popups/close/PopupClose.h"
#include "views/popups/info/PopupInfo.h"
#include "views/popups/share/EventPopupShare.h"
#include "views/popups/share/PopupShare.h"

namespace vorlix {

ManagerPopUp::ManagerPopUp(ui::Window& window)
    : _window(window) {}

// The callbacks capture this manager, so listening ends before its members are destroyed.
ManagerPopUp::~ManagerPopUp() {
    _infoOkListener.reset();
    _shareListeners.clear();
}

template <class T> T& ManagerPopUp::make(display::Holder<T>& held) {
    if (T* popup = held.get()) return *popup;
    return *held.hold(std::make_unique<T>());
}

template <class T> void ManagerPopUp::show(display::Holder<T>& held) {
    ui::PopUpManager* layer = _window.popUps();
    if (!layer) {
        qCDebug(lcVorlix) << "no display: the popup is not shown";
        return;
    }
    // A popup already on the layer stays as it is. Otherwise give() passes it from the holder to
    // the layer.
    if (!held.isHeld() || layer->isPopUp(held.get())) return;
    layer->addPopUp(held.give(), true, false);
}

template <class T> void ManagerPopUp::hide(display::Holder<T>& held) {
    ui::PopUpManager* layer = _window.popUps();
    if (!layer || !layer->isPopUp(held.get())) return;
    held.takeBack();
}

bool ManagerPopUp::isShown(const display::DisplayObject* popup) const {
    ui::PopUpManager* layer = _window.popUps();
    return layer && layer->isPopUp(popup);
}

// A popup that is not a ui::Control keeps its own size.
void ManagerPopUp::giveFullScreenSize(display::DisplayObject& popup) const {
    if (auto control = dynamic_cast<ui::Control*>(&popup))
        control->setSize(_window.nativeStage().fullScreenWidth(), _window.nativeStage().fullScreenHeight());
}

void ManagerPopUp::showInfoPopup(const std::shared_ptr<VOError>& pData) {
    if (!_infoPopup) _infoOkListener.reset(); // a popup destroyed with its display, listener and all
    PopupInfo& popup = make(_infoPopup);
    giveFullScreenSize(popup);
    // The data is set even while the popup is shown, so a second message replaces the first
    // although show() then does nothing. A null message becomes an empty one.
    popup.data(pData ? *pData : VOError());
    // Listening ends at OK, so a message arriving before that keeps the present listener instead
    // of adding another.
    if (!_infoOkListener)
        _infoOkListener =
            popup.addEventListener(EventPopupAbstract::OK, [this](runtime::Event&) { _handlerOkInfo(); });
    show(_infoPopup);
}

void ManagerPopUp::showSharePopup() {
    // Without this, subscriptions left from a destroyed chooser would make _addShareListeners()
    // skip the new one.
    if (!_sharePopup) _shareListeners.clear();
    PopupShare& popup = make(_sharePopup);
    giveFullScreenSize(popup);
    _addShareListeners();
    show(_sharePopup);
}

// Attaches no listeners, as the answer to this question is not handled in this class.
void ManagerPopUp::showClosePopup() {
    PopupClose& popup = make(_closePopup);
    if (isShown(&popup)) return;
    giveFullScreenSize(popup);
    show(_closePopup);
}

void ManagerPopUp::closeOpenPopups() {
    if (isShown(_sharePopup.get())) _removeShareListeners();
}

void ManagerPopUp::_addShareListeners() {
    PopupShare* popup = _sharePopup.get();
    // A filled list means the chooser is already being listened to; adding again would send each
    // choice twice.
    if (!popup || !_shareListeners.empty()) return;
    const auto listen = [this, popup](const QString& type, void (ManagerPopUp::*handler)()) {
        _shareListeners +=
            popup->addEventListener(type, [this, handler](runtime::Event&) { (this->*handler)(); });
    };
    listen(EventPopupShare::SHARE_INSTAGRAM, &ManagerPopUp::_handlerInstagramShare);
    listen(EventPopupShare::SHARE_VKONTAKTE, &ManagerPopUp::_handlerVkontakteShare);
    listen(EventPopupShare::SHARE_FACEBOOK, &ManagerPopUp::_handlerFacebookShare);
    listen(EventPopupShare::SHARE_TWITTER, &ManagerPopUp::_handlerTwitterShare);
    listen(EventPopupShare::CLOSE, &ManagerPopUp::_handlerCloseShare);
}

// Emptying the list lets the next showSharePopup() attach its listeners afresh.
void ManagerPopUp::_removeShareListeners() {
    _shareListeners.clear();
    hide(_sharePopup);
}

void ManagerPopUp::_handlerOkInfo() {
    _infoOkListener.reset();
    hide(_infoPopup);
}

void ManagerPopUp::_share(const QString& type) {
    // The share command runs within this send; a failure it reports opens the info popup above the chooser.
    EventManagerPopup event(type);
    dispatch(event);
    // Closes the chooser whether or not the share succeeded.
    _removeShareListeners();
}

void ManagerPopUp::_handlerInstagramShare() {
    _share(EventManagerPopup::SHARE_INSTAGRAM);
}

void ManagerPopUp::_handlerVkontakteShare() {
    _share(EventManagerPopup::SHARE_VKONTAKTE);
}

void ManagerPopUp::_handlerFacebookShare() {
    _share(EventManagerPopup::SHARE_FACEBOOK);
}

void ManagerPopUp::_handlerTwitterShare() {
    _share(EventManagerPopup::SHARE_TWITTER);
}

void ManagerPopUp::_handlerCloseShare() {
    _removeShareListeners();
}

} // namespace vorlix
