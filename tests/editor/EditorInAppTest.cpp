/*
 * Runs the whole app on a manual clock and follows a photo from its delivery on the bus to the
 * editor and back out again. The tests dispatch the event that a loaded photo causes, step the
 * clock through the screen change, and compare the recorded events with what should have been
 * asked for by then. The second test resizes the window and uses taps at stage positions to show
 * what the busy overlay covers.
 */
#include "app/AppFixture.h"
#include "display/Events.h"
#include "model/loading/EventActorLoader.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "services/chooseImage/VOChooseImage.h"
#include "support/SolidImage.h"
#include "ui/Button.h"
#include "views/components/screenLoader/ScreenLoader.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "views/viewCreateVorlix/ViewCreateVorlix.h"
#include "views/viewMain/ViewMain.h"

#include <gtest/gtest.h>

using namespace vorlix;

// The whole road through the app's own wiring: a delivered photo opens the editor, which asks for it after
// the cross-fade and places it; its back button leads to the start screen.
TEST(EditorInApp, DeliveredPhotoIsPlacedAfterTheFadeAndBackReturnsToTheStartScreen) {
    AppFixture app;
    app.start();
    // Recording starts before the photo is delivered, so a request made too early would show up
    // too.
    app.record({EventMediatorViewCreateVorlix::GET_IMAGE, EventMediatorViewCreateVorlix::BACK});

    auto photo = std::make_shared<VOChooseImage>();
    photo->image(std::make_shared<runtime::Bitmap>(support::solidImage({400, 300}, Qt::blue)));
    EventServiceChooseImage loaded(EventServiceChooseImage::IMAGE_LOADED, photo);
    app.bus().dispatchEvent(loaded);

    ui::ScreenNavigator* navigator = app.main().navigator();
    ASSERT_EQ(navigator->activeScreenID(), Main::VIEW_CREATE_VORLIX);
    auto* editor = dynamic_cast<ViewCreateVorlix*>(navigator->activeScreen());
    ASSERT_NE(editor, nullptr);
    app.clock.advanceFrames(30); // half of the 0.7 s cross-fade
    // While the screens still fade, the editor must neither ask for the photo nor take touches.
    EXPECT_TRUE(app.recorder.heard.isEmpty());
    EXPECT_FALSE(editor->touchable());

    app.clock.advanceFrames(20);
    // Comparing with a list of one entry also proves that the photo was asked for just once.
    EXPECT_EQ(app.recorder.heard, QStringList{EventMediatorViewCreateVorlix::GET_IMAGE});
    ASSERT_NE(editor->displayImage(), nullptr);
    // The delivered bitmap is given up once placed; the editor shows a picture of its own.
    EXPECT_TRUE(photo->image()->isDisposed());
    EXPECT_TRUE(editor->touchable());

    editor->buttonBack()->dispatchEventWith(display::Events::TRIGGERED);
    EXPECT_EQ(app.recorder.heard.last(), EventMediatorViewCreateVorlix::BACK);
    // The ID changes with the event itself, before the clock moves; the frames that follow let the
    // change of screens run.
    EXPECT_EQ(navigator->activeScreenID(), Main::VIEW_MAIN);
    app.clock.advanceFrames(50);
    EXPECT_NE(dynamic_cast<ViewMain*>(navigator->activeScreen()), nullptr);
}

// The window grows after start: the busy overlay must still cover the whole stage, hidden or shown.
TEST(EditorInApp, TheBusyOverlayCoversTheWholeStageAfterTheWindowGrows) {
    AppFixture app;
    app.start();
    // The resize comes before the photo, so the editor opens at the new size, while the app
    // started at the old one.
    app.nativeStage().resize({700, 1100});
    auto photo = std::make_shared<VOChooseImage>();
    photo->image(std::make_shared<runtime::Bitmap>(support::solidImage({400, 300}, Qt::blue)));
    EventServiceChooseImage loaded(EventServiceChooseImage::IMAGE_LOADED, photo);
    app.bus().dispatchEvent(loaded);
    app.clock.advanceFrames(60);
    auto* editor = dynamic_cast<ViewCreateVorlix*>(app.main().navigator()->activeScreen());
    ASSERT_NE(editor, nullptr);

    app.record({EventMediatorViewCreateVorlix::SAVE_IMAGE});
    const QPointF save = editor->buttonSave()->bounds(nullptr).center();
    // An overlay still 540 wide would cover a button left of that line, and the second tap below
    // would prove nothing.
    ASSERT_GT(save.x(), 540) << "the save button lies beyond the first width";
    app.tap(save);
    ASSERT_EQ(app.recorder.heard, QStringList{EventMediatorViewCreateVorlix::SAVE_IMAGE});
    const ScreenLoader* overlay = app.main().screenLoader();
    ASSERT_NE(overlay, nullptr) << "the save shows the overlay while it encodes";
    // Same point, no frame in between: the count stays at 1 only if something above the button
    // takes the tap.
    app.tap(save);
    EXPECT_EQ(app.recorder.heard.size(), 1) << "the overlay takes the second tap";
    EXPECT_EQ(overlay->bounds(nullptr), QRectF(0, 0, 700, 1100));

    // It follows a resize while it is shown as well.
    app.clock.advanceFrames(10);
    ASSERT_EQ(app.main().screenLoader(), nullptr) << "saved";
    EventActorLoader started(EventActorLoader::LOADING_STARTED);
    app.bus().dispatchEvent(started);
    // The same overlay object comes back after being hidden, so the pointer taken earlier still
    // serves.
    ASSERT_EQ(app.main().screenLoader(), overlay);
    app.nativeStage().resize({800, 1300});
    // No frame passes after the resize; the overlay must have its new size at once.
    EXPECT_EQ(overlay->bounds(nullptr), QRectF(0, 0, 800, 1300));
}
