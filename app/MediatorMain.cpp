/*
 * Carries traffic both ways between the root container and the bus. Loading, image and back events
 * from the bus become calls to Main's public operations, while Main's network and back-key notices
 * are sent on as EventAbstract.
 */
#include "MediatorMain.h"

#include "EventAbstract.h"
#include "model/loading/EventActorLoader.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "views/viewMain/EventViewMain.h"

namespace vorlix {

void MediatorMain::onRegister() {
    MediatorOf::onRegister();
    const auto loader = [this](runtime::Event& event) {
        // One handler serves both loading types, so anything other than LOADING_STARTED hides the
        // overlay.
        if (event.type() == EventActorLoader::LOADING_STARTED)
            view()->addLoader();
        else
            view()->removeLoader();
    };
    addContextListener(EventActorLoader::LOADING_STARTED, loader);
    addContextListener(EventActorLoader::LOADING_FINISHED, loader);
    addContextListener(EventServiceChooseImage::IMAGE_LOADED,
                       [this](runtime::Event&) { view()->openCreateView(); });
    addContextListener(EventMediatorViewCreateVorlix::BACK,
                       [this](runtime::Event&) { view()->openMainView(); });
    addViewListener<EventViewMain>(EventViewMain::NETWORK_AVAILABLE, [this](EventViewMain& event) {
        EventAbstract relay(EventAbstract::NETWORK_AVAILABLE,
                            event.payload<std::shared_ptr<NetworkStatus>>());
        dispatch(relay);
    });
    for (const QString& type : {EventViewMain::CLOSE_APP_POPUP, EventViewMain::RETURN_BUTTON_PRESSED})
        addViewListener(type, [this, type](runtime::Event&) {
            // The type is captured by value because the loop's list is gone when the listener
            // runs; the relay keeps that same type string.
            EventAbstract relay(type);
            dispatch(relay);
        });
}

} // namespace vorlix
