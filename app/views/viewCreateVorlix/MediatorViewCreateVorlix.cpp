/*
 * Relays between the editor and the bus in both directions. onRegister sets up all of it: requests
 * from the view are rebuilt as bus events, and two context events become direct calls on the view.
 * The photo takes a third way, back through the callback sent with GET_IMAGE.
 */
#include "views/viewCreateVorlix/MediatorViewCreateVorlix.h"

#include "EventAbstract.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "views/viewCreateVorlix/EventViewCreateVorlix.h"

namespace vorlix {

void MediatorViewCreateVorlix::onRegister() {
    MediatorOf::onRegister();
    // The view's types are the bus's own strings: each request goes on under the type it came with.
    using Request = EventMediatorViewCreateVorlix;
    addViewListener<EventViewCreateVorlix>(EventViewCreateVorlix::GET_IMAGE, [this](EventViewCreateVorlix&) {
        // The callback holds a bare pointer to this mediator, so it may be called only while the
        // mediator exists.
        Request event(Request::GET_IMAGE,
                      [this](const std::shared_ptr<runtime::Bitmap>& bitmap) { _putImage(bitmap); });
        dispatch(event);
    });
    // The card travels through unchanged.
    for (const QString& type : {EventViewCreateVorlix::REFRESH_IMAGE, EventViewCreateVorlix::SAVE_IMAGE})
        addViewListener<EventViewCreateVorlix>(type, [this, type](EventViewCreateVorlix& viewEvent) {
            Request event(type, viewEvent.payload<std::shared_ptr<VOSaveImage>>());
            dispatch(event);
        });
    // The list's strings end with the loop, so each lambda keeps its own copy of type.
    for (const QString& type : {EventViewCreateVorlix::SHARE, EventViewCreateVorlix::BACK})
        addViewListener(type, [this, type](runtime::Event&) {
            Request event(type);
            dispatch(event);
        });

    addContextListener(EventAbstract::ERROR, [this](runtime::Event&) {
        // The view is looked up at each event and may be null by then, in which case the event is
        // ignored.
        if (ViewCreateVorlix* editor = view()) editor->clearSelectedItem();
    });
    addContextListener(EventAbstract::RETURN_BUTTON_PRESSED, [this](runtime::Event&) {
        if (ViewCreateVorlix* editor = view()) editor->returnButtonPressed();
    });
}

void MediatorViewCreateVorlix::_putImage(const std::shared_ptr<runtime::Bitmap>& bitmap) {
    // The bitmap is passed on unchecked, so the editor decides what a null one means.
    if (ViewCreateVorlix* editor = view()) editor->putLoadedImage(bitmap);
}

} // namespace vorlix
