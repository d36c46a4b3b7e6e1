#include "app/AppFixture.h"
#include "display/Events.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "services/chooseImage/VOChooseImage.h"
#include "ui/Button.h"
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
    app.record({EventMediatorViewCreateVorlix::GET_IMAGE, EventMediatorViewCreateVorlix::BACK});

    auto photo = std::make_shared<VOChooseImage>();
    QImage pixels(400, 300, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::blue);
    photo->image(std::make_shared<runtime::Bitmap>(pixels));
    EventServiceChooseImage loaded(EventServiceChooseImage::IMAGE_LOADED, photo);
    app.bus().dispatchEvent(loaded);

    ui::ScreenNavigator* navigator = app.main().navigator();
    ASSERT_EQ(navigator->activeScreenID(), Main::VIEW_CREATE_VORLIX);
    auto* editor = dynamic_cast<ViewCreateVorlix*>(navigator->activeScreen());
    ASSERT_NE(editor, nullptr);
    app.clock.advanceFrames(30); // half of the 0.7 s cross-fade
    EXPECT_TRUE(app.heard.isEmpty());
    EXPECT_FALSE(editor->touchable());

    app.clock.advanceFrames(20);
    EXPECT_EQ(app.heard, QStringList{EventMediatorViewCreateVorlix::GET_IMAGE});
    ASSERT_NE(editor->displayImage(), nullptr);
    EXPECT_TRUE(photo->image()->isDisposed());
    EXPECT_TRUE(editor->touchable());

    editor->buttonBack()->dispatchEventWith(display::Events::TRIGGERED);
    EXPECT_EQ(app.heard.last(), EventMediatorViewCreateVorlix::BACK);
    EXPECT_EQ(navigator->activeScreenID(), Main::VIEW_MAIN);
    app.clock.advanceFrames(50);
    EXPECT_NE(dynamic_cast<ViewMain*>(navigator->activeScreen()), nullptr);
}
