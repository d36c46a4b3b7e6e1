/*
 * Wires the app together at start-up: views to mediators, injected interfaces to the code that
 * builds their implementations, and bus event types to commands. Choosing a picture shows the
 * path: CHOOSE_IMAGE runs CommandChooseImage, which calls the IServiceChooseImage mapped here, and
 * IMAGE_LOADED is in turn answered by CommandImageLoaded. The service factories share one window
 * reference, and three of the share services also draw on the kit that the context inherits from.
 * The mappings have to be in place before the base class starts.
 */
#include "AppContext.h"

#include "EventAbstract.h"
#include "Main.h"
#include "MediatorMain.h"
#include "controller/CommandChooseImage.h"
#include "controller/CommandClosePopup.h"
#include "controller/CommandGetImageFullFieldRequest.h"
#include "controller/CommandImageLoaded.h"
#include "controller/CommandNetworkStatus.h"
#include "controller/CommandPopupInfo.h"
#include "controller/CommandRefreshImage.h"
#include "controller/CommandReturnButtonClicked.h"
#include "controller/CommandSaveImage.h"
#include "controller/CommandSharePopup.h"
#include "controller/CommandSnapImage.h"
#include "controller/share/CommandShareFacebook.h"
#include "controller/share/CommandShareInstagram.h"
#include "controller/share/CommandShareNative.h"
#include "controller/share/CommandShareTwitter.h"
#include "controller/share/CommandShareVkontakte.h"
#include "model/Model.h"
#include "model/managerPopup/EventManagerPopup.h"
#include "model/managerPopup/ManagerPopUp.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "services/chooseImage/ServiceChooseImage.h"
#include "services/share/facebook/ServiceShareFacebook.h"
#include "services/share/instagram/ServiceShareInstagram.h"
#include "services/share/nativeShare/ServiceShareNative.h"
#include "services/share/twiter/ServiceShareTwitter.h"
#include "services/share/vkontakte/ServiceShareVkontakte.h"
#include "services/snapPhoto/ServiceSnapPhoto.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "views/viewCreateVorlix/MediatorViewCreateVorlix.h"
#include "views/viewCreateVorlix/ViewCreateVorlix.h"
#include "views/viewMain/EventMediatorViewMain.h"
#include "views/viewMain/MediatorViewMain.h"

namespace vorlix {

void AppContext::startup() {
    mapViews();
    mapSingletons();
    mapCommands();
    // Runs last, so that whatever the base start-up sets going finds the views, interfaces and
    // commands already mapped.
    Context::startup();
}

void AppContext::mapViews() {
    // Main passes itself to this context as its context view and is mapped like the two screens,
    // so the root has a mediator too.
    mediatorMap().mapView<Main, MediatorMain>();
    mediatorMap().mapView<ViewMain, MediatorViewMain>();
    mediatorMap().mapView<ViewCreateVorlix, MediatorViewCreateVorlix>();
}

void AppContext::mapSingletons() {
    // Capturing this local reference by reference binds the lambdas to the window itself, not to
    // the local name, so they stay valid after the method returns. The window must outlive every
    // factory call.
    ui::Window& window = _window;
    injector().mapSingletonOf<IServiceChooseImage>([&window]() -> std::unique_ptr<IServiceChooseImage> {
        return std::make_unique<ServiceChooseImage>(window);
    });
    injector().mapSingletonOf<IServiceSnapPhoto>([&window]() -> std::unique_ptr<IServiceSnapPhoto> {
        return std::make_unique<ServiceSnapPhoto>(window);
    });
    injector().mapSingletonOf<IManagerPopUp>(
        [&window]() -> std::unique_ptr<IManagerPopUp> { return std::make_unique<ManagerPopUp>(window); });
    // Mapped by type alone: unlike the services around it, Model is handed nothing from the window
    // or the kit here.
    injector().mapSingletonOf<IModel, Model>();
    injector().mapSingletonOf<IServiceShareInstagram>([&window]() -> std::unique_ptr<IServiceShareInstagram> {
        // platform() is asked when the factory runs, not while the mapping is made.
        return std::make_unique<ServiceShareInstagram>(window.platform().instagramHandOffs());
    });
    // ShareKit is a private base, so this conversion works only inside the class; the lambdas then
    // need just the kit, not the whole context.
    ShareKit& kit = *this;
    injector().mapSingletonOf<IServiceShareFacebook>(
        [&window, &kit]() -> std::unique_ptr<IServiceShareFacebook> {
            return std::make_unique<ServiceShareFacebook>(window, kit.httpClient(), kit.webViews());
        });
    injector().mapSingletonOf<IServiceShareTwitter>(
        [&window, &kit]() -> std::unique_ptr<IServiceShareTwitter> {
            return std::make_unique<ServiceShareTwitter>(window, kit.httpClient(), kit.webViews());
        });
    injector().mapSingletonOf<IServiceShareNative>([&window]() -> std::unique_ptr<IServiceShareNative> {
        return std::make_unique<ServiceShareNative>(window.platform().shareSheet());
    });
    injector().mapSingletonOf<IServiceShareVkontakte>(
        [&window, &kit]() -> std::unique_ptr<IServiceShareVkontakte> {
            return std::make_unique<ServiceShareVkontakte>(window, kit.httpClient(), kit.webViews());
        });
}

void AppContext::mapCommands() {
    using EMV = EventMediatorViewCreateVorlix;
    mvc::CommandMap& map = commandMap();
    map.mapEvent<CommandChooseImage>(EventMediatorViewMain::CHOOSE_IMAGE);
    map.mapEvent<CommandSnapImage>(EventMediatorViewMain::SNAP_IMAGE);
    map.mapEvent<CommandSaveImage>(EMV::SAVE_IMAGE);
    map.mapEvent<CommandPopupInfo>(EventAbstract::ERROR);
    // Sharing takes two steps on the bus: SHARE runs the popup command, and each target then has
    // its own EventManagerPopup type and command below.
    map.mapEvent<CommandSharePopup>(EMV::SHARE);
    map.mapEvent<CommandShareInstagram>(EventManagerPopup::SHARE_INSTAGRAM);
    map.mapEvent<CommandShareFacebook>(EventManagerPopup::SHARE_FACEBOOK);
    map.mapEvent<CommandShareTwitter>(EventManagerPopup::SHARE_TWITTER);
    map.mapEvent<CommandShareNative>(EventManagerPopup::SHARE_NATIVE);
    map.mapEvent<CommandShareVkontakte>(EventManagerPopup::SHARE_VKONTAKTE);
    map.mapEvent<CommandClosePopup>(EventAbstract::CLOSE_APP_POPUP);
    // MediatorMain listens for this type as well and opens the create screen, so one event drives
    // both the command and the screen change.
    map.mapEvent<CommandImageLoaded>(EventServiceChooseImage::IMAGE_LOADED);
    map.mapEvent<CommandGetImageFullFieldRequest>(EMV::GET_IMAGE);
    map.mapEvent<CommandRefreshImage>(EMV::REFRESH_IMAGE);
    // This type, CLOSE_APP_POPUP and RETURN_BUTTON_PRESSED start in Main as view events and reach
    // the bus through MediatorMain's relays.
    map.mapEvent<CommandNetworkStatus>(EventAbstract::NETWORK_AVAILABLE);
    map.mapEvent<CommandReturnButtonClicked>(EventAbstract::RETURN_BUTTON_PRESSED);
}

} // namespace vorlix
