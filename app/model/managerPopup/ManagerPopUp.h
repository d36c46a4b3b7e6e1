#pragma once

#include "display/DisplayObject.h"
#include "display/Holder.h"
#include "model/managerPopup/IManagerPopUp.h"
#include "mvc/Actor.h"
#include "runtime/Subscription.h"
#include "ui/Window.h"

#include <memory>

namespace vorlix {

class PopupClose;
class PopupInfo;
class PopupShare;

// Owns the three popups: makes each when first asked for, shows it modally at full-screen size on the
// popup layer of the window, and keeps it while it is hidden. Puts the share chooser's choice on the bus.
class ManagerPopUp : public IManagerPopUp, public mvc::Actor {
public:
    explicit ManagerPopUp(ui::Window& window);
    ~ManagerPopUp() override;

    void showInfoPopup(const std::shared_ptr<VOError>& pData) override;
    void showSharePopup() override;
    void showClosePopup() override;
    void closeOpenPopups() override;

    // The popups, once made; null before.
    PopupInfo* infoPopup() const { return _infoPopup.get(); }
    PopupShare* sharePopup() const { return _sharePopup.get(); }
    PopupClose* closePopup() const { return _closePopup.get(); }

private:
    template <class T> T& make(display::Holder<T>& held);
    template <class T> void show(display::Holder<T>& held);
    template <class T> void hide(display::Holder<T>& held);
    bool isShown(const display::DisplayObject* popup) const;
    void giveFullScreenSize(display::DisplayObject& popup) const;

    void _addShareListeners();
    void _removeShareListeners();
    void _handlerOkInfo();
    void _handlerInstagramShare();
    void _handlerVkontakteShare();
    void _handlerFacebookShare();
    void _handlerTwitterShare();
    void _handlerCloseShare();
    void _share(const QString& type);

    display::Holder<PopupInfo> _infoPopup; // each popup is kept here while it is off the layer
    display::Holder<PopupShare> _sharePopup;
    display::Holder<PopupClose> _closePopup;
    ui::Window& _window;
    runtime::Subscription _infoOkListener;
    runtime::Lifetime _shareListeners;
};

} // namespace vorlix
