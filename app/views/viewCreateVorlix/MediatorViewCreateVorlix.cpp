#include "views/viewCreateVorlix/MediatorViewCreateVorlix.h"

#include "EventAbstract.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "views/viewCreateVorlix/EventViewCreateVorlix.h"

namespace vorlix {

void MediatorViewCreateVorlix::onRegister() {
    MediatorOf::onRegister();
    addViewListener(EventViewCreateVorlix::GET_IMAGE, [this](runtime::Event&) {
        EventMediatorViewCreateVorlix event(
            EventMediatorViewCreateVorlix::GET_IMAGE, {},
            [this](const std::shared_ptr<runtime::Bitmap>& bitmap) { _putImage(bitmap); });
        dispatch(event);
    });
    // The card travels through unchanged.
    for (const QString& type : {EventViewCreateVorlix::REFRESH_IMAGE, EventViewCreateVorlix::SAVE_IMAGE})
        addViewListener(type, [this, type](runtime::Event& viewEvent) {
            EventMediatorViewCreateVorlix event(type, viewEvent.data());
            dispatch(event);
        });
    for (const QString& type : {EventViewCreateVorlix::SHARE, EventViewCreateVorlix::BACK})
        addViewListener(type, [this, type](runtime::Event&) {
            EventMediatorViewCreateVorlix event(type);
            dispatch(event);
        });

    addContextListener(EventAbstract::ERROR, [this](runtime::Event&) {
        if (ViewCreateVorlix* editor = view()) editor->clearSelectedItem();
    });
    addContextListener(EventAbstract::RETURN_BUTTON_PRESSED, [this](runtime::Event&) {
        if (ViewCreateVorlix* editor = view()) editor->returnButtonPressed();
    });
}

void MediatorViewCreateVorlix::_putImage(const std::shared_ptr<runtime::Bitmap>& bitmap) {
    if (ViewCreateVorlix* editor = view()) editor->putLoadedImage(bitmap);
}

} // namespace vorlix
