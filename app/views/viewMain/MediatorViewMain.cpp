/*
 * Passes the start screen's two button notices on to the bus. Each view event is answered with a
 * new EventMediatorViewMain of the matching type, and the view's own event object goes no further
 * than the mediator.
 */
#include "views/viewMain/MediatorViewMain.h"

#include "views/viewMain/EventMediatorViewMain.h"
#include "views/viewMain/EventViewMain.h"

namespace vorlix {

void MediatorViewMain::onRegister() {
    MediatorOf::onRegister();
    addViewListener(EventViewMain::CHOOSE_IMAGE, [this](runtime::Event&) { _handlerChooseImage(); });
    addViewListener(EventViewMain::SNAP_IMAGE, [this](runtime::Event&) { _handlerSnap(); });
}

void MediatorViewMain::_handlerChooseImage() {
    EventMediatorViewMain event(EventMediatorViewMain::CHOOSE_IMAGE);
    dispatch(event);
}

void MediatorViewMain::_handlerSnap() {
    EventMediatorViewMain event(EventMediatorViewMain::SNAP_IMAGE);
    dispatch(event);
}

} // namespace vorlix
