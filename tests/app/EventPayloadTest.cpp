/*
 * Pins down which payload type each event class may carry, mostly at compile time, and then how
 * the events behave at run time. The static assertions query carriesPayload and the constructors,
 * so a wrong pairing stops the build before a test runs. The run-time tests build events with a
 * payload, with a callback or with neither, read them back and copy one through clone(). The death
 * test covers the case the compiler cannot catch: a payload read through a reference to the base
 * class.
 */
#include "EventAbstract.h"
#include "model/loading/EventActorLoader.h"
#include "model/managerPopup/EventManagerPopup.h"
#include "model/vo/VOCategories.h"
#include "model/vo/VOError.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "services/chooseImage/VOChooseImage.h"
#include "services/chooseImage/VOSaveImage.h"
#include "services/snapPhoto/EventServiceSnapPhoto.h"
#include "views/components/imageDraggable/EventDragContainer.h"
#include "views/components/itemsList/EventItemsList.h"
#include "views/components/itemsList/VOImageList.h"
#include "views/components/topPanel/EventTopPanel.h"
#include "views/popups/EventPopupAbstract.h"
#include "views/popups/share/EventPopupShare.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "views/viewCreateVorlix/EventViewCreateVorlix.h"
#include "views/viewMain/EventMediatorViewMain.h"
#include "views/viewMain/EventViewMain.h"

#include <gtest/gtest.h>

using namespace vorlix;
using runtime::carriesPayload;

namespace {

// True when E refuses all three sample types: an untyped std::any, a plain QString and the VOError
// pointer that EventAbstract itself accepts.
template <class E>
constexpr bool carriesNothing = !carriesPayload<E, std::any> && !carriesPayload<E, QString> &&
                                !carriesPayload<E, std::shared_ptr<VOError>>;

// What each event class carries; a sender of anything else does not compile.
static_assert(carriesPayload<EventAbstract, std::shared_ptr<VOError>>);
static_assert(carriesPayload<EventAbstract, std::shared_ptr<NetworkStatus>>);
static_assert(!carriesPayload<EventAbstract, std::shared_ptr<VOChooseImage>>);
static_assert(carriesPayload<EventServiceChooseImage, std::shared_ptr<VOChooseImage>>);
// EventServiceChooseImage converts to EventAbstract, which accepts a VOError, yet refuses one
// itself: a derived class does not inherit the payload types of its base.
static_assert(!carriesPayload<EventServiceChooseImage, std::shared_ptr<VOError>>);
static_assert(carriesPayload<EventViewMain, std::shared_ptr<NetworkStatus>>);
static_assert(carriesPayload<EventViewCreateVorlix, std::shared_ptr<VOSaveImage>>);
static_assert(carriesPayload<EventMediatorViewCreateVorlix, std::shared_ptr<VOSaveImage>>);
static_assert(!carriesPayload<EventMediatorViewCreateVorlix, std::shared_ptr<runtime::Bitmap>>);
static_assert(carriesPayload<EventTopPanel, std::shared_ptr<VOCategories>>);
// The shared pointer is the payload type; the same object passed by value is refused.
static_assert(!carriesPayload<EventTopPanel, VOCategories>);
static_assert(carriesPayload<EventItemsList, std::shared_ptr<VOImageList>>);
static_assert(carriesPayload<EventDragContainer, DragContainer*>);
static_assert(carriesNothing<EventServiceSnapPhoto> && carriesNothing<EventActorLoader> &&
              carriesNothing<EventMediatorViewMain> && carriesNothing<EventManagerPopup> &&
              carriesNothing<EventPopupAbstract> && carriesNothing<EventPopupShare>);
// A ready-made std::any would hide its content from the compile-time check, so no constructor may
// take one.
static_assert(!std::is_constructible_v<EventAbstract, QString, std::any>);
// Tests the constructor as well as the trait: the VOImageList pointer that EventItemsList accepts
// cannot build an EventTopPanel.
static_assert(!std::is_constructible_v<EventTopPanel, QString, std::shared_ptr<VOImageList>>);

} // namespace

TEST(EventPayload, CardAndCallbackTravelTogetherAndCopiesKeepTheirClass) {
    auto card = std::make_shared<VOSaveImage>();
    int calls = 0;
    EventMediatorViewCreateVorlix refresh(EventMediatorViewCreateVorlix::REFRESH_IMAGE, card);
    EXPECT_EQ(refresh.payload<std::shared_ptr<VOSaveImage>>(), card);
    EXPECT_FALSE(refresh.reqFunction());
    // The callback goes where the card went above, and it must not end up as the payload: data()
    // stays empty.
    EventMediatorViewCreateVorlix get(EventMediatorViewCreateVorlix::GET_IMAGE,
                                      [&](const std::shared_ptr<runtime::Bitmap>&) { ++calls; });
    EXPECT_FALSE(get.data().has_value());
    // A null bitmap will do, because the callback ignores its argument and just counts the call.
    get.reqFunction()(nullptr);
    EXPECT_EQ(calls, 1);

    const EventActorLoader started(EventActorLoader::LOADING_STARTED);
    const auto copy = started.clone();
    // typeid of the dereferenced copy gives its dynamic type, so a clone cut down to the base
    // class would fail here.
    EXPECT_EQ(typeid(*copy), typeid(EventActorLoader));
    EXPECT_EQ(copy->type(), EventActorLoader::LOADING_STARTED);
    EXPECT_FALSE(copy->data().has_value());
}

// An "IMAGE_LOADED" read as an "ERROR" through its base class.
TEST(EventPayloadDeathTest, PhotoReadAsAMessageFailsLoudly) {
    const EventServiceChooseImage loaded(EventServiceChooseImage::IMAGE_LOADED,
                                         std::make_shared<VOChooseImage>());
    const EventAbstract& general = loaded;
    // In a debug build the read must end the process with "wrong type" on stderr. With NDEBUG the
    // statement simply runs, and the inner EXPECT_EQ then demands a null pointer.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(general.payload<std::shared_ptr<VOError>>(), nullptr), "wrong type");
}
