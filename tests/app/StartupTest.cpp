/*
 * Drives the whole application through a fixture, from launch image to editor, and checks what the
 * user would meet at each stage. Input enters as key presses, taps, stage events or events on the
 * bus; the results are read from the navigator, the popup count, the overlay and a recorder of bus
 * events. The fixture's clock is advanced by hand, so a test must let frames pass after asking for
 * another screen before it looks at the navigator. start() brings the app to its start screen,
 * while startDisplay() followed by finishThemeLoading() exposes the state in between.
 */
#include "AppFixture.h"
#include "EventAbstract.h"
#include "model/loading/EventActorLoader.h"
#include "runtime/NativeStage.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "services/chooseImage/VOChooseImage.h"
#include "support/SolidImage.h"
#include "ui/PopUpManager.h"
#include "views/components/screenLoader/ScreenLoader.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "views/viewMain/EventMediatorViewMain.h"
#include "views/viewMain/ViewMain.h"

#include <gtest/gtest.h>

using namespace vorlix;

TEST(Startup, LaunchImageFittedAndCentredThenGoneWithTheStartScreen) {
    AppFixture app({600, 900});
    ASSERT_TRUE(app.platform.imageLoader());
    app.platform.imageLoader()->complete(support::solidImage({100, 100}, Qt::white));
    ASSERT_TRUE(app.boot->launchImage());
    // The 100 × 100 picture is enlarged to 400 × 400 with its ratio kept, then centred on the 600
    // × 900 stage: (600 − 400) / 2 = 100 and (900 − 400) / 2 = 250.
    EXPECT_EQ(app.boot->launchImage()->geometry(), QRectF(100, 250, 400, 400));
    EXPECT_TRUE(app.boot->launchImage()->isOnStage());

    app.start();
    EXPECT_EQ(app.boot->launchImage(), nullptr);
    EXPECT_FALSE(app.starter().hasEventListener(Main::ROOT_READY)); // heard once
    EXPECT_EQ(app.main().navigator()->activeScreenID(), Main::VIEW_MAIN);
    EXPECT_NE(dynamic_cast<ViewMain*>(app.main().navigator()->activeScreen()), nullptr);
}

TEST(Startup, LaunchImageArrivingAfterTheRootIsReadyIsNeverShown) {
    AppFixture app;
    support::FakeImageLoader* loader = app.platform.imageLoader();
    app.start();
    // The raw pointer was taken before the start; this makes sure it still names the fixture's
    // current loader before it is used.
    ASSERT_EQ(app.platform.imageLoader(), loader);
    QImage splash(10, 10, QImage::Format_ARGB32_Premultiplied);
    loader->complete(splash);
    EXPECT_EQ(app.boot->launchImage(), nullptr);
}

TEST(Startup, MissingLaunchImageChangesNothing) {
    AppFixture app;
    // The failure is reported before the start, and the start screen must come up all the same.
    app.platform.imageLoader()->failIo();
    app.start();
    EXPECT_EQ(app.boot->launchImage(), nullptr);
    EXPECT_EQ(app.main().navigator()->activeScreenID(), Main::VIEW_MAIN);
}

TEST(BackKey, RoutedByTheActiveScreen) {
    AppFixture app;
    app.startDisplay();
    app.record({EventAbstract::CLOSE_APP_POPUP, EventAbstract::RETURN_BUTTON_PRESSED});
    // With no start screen yet, Back is passed on as RETURN_BUTTON_PRESSED; once the start screen
    // is active the same key gives CLOSE_APP_POPUP.
    app.pressKey(runtime::KeyboardEvent::BACK); // before the theme is ready
    EXPECT_EQ(app.recorder.heard, QStringList{EventAbstract::RETURN_BUTTON_PRESSED});

    app.finishThemeLoading();
    app.clock.advanceFrames(50);
    app.recorder.heard.clear();
    app.pressKey(runtime::KeyboardEvent::BACK);
    // The list below has a single entry, so this key must add nothing.
    app.pressKey(Qt::Key_A);
    EXPECT_EQ(app.recorder.heard, QStringList{EventAbstract::CLOSE_APP_POPUP});

    // Dispatched by hand so that the event can be examined afterwards: its default action must
    // have been cancelled, or the platform could act on Back as well.
    runtime::KeyboardEvent back(runtime::KeyboardEvent::KEY_DOWN, runtime::KeyboardEvent::BACK);
    app.nativeStage().dispatchEvent(back);
    EXPECT_TRUE(back.isDefaultPrevented());
}

TEST(BusyOverlay, NotCountedAndTheSpinnerCentred) {
    AppFixture app;
    app.start();
    Main& main = app.main();
    EventActorLoader started(EventActorLoader::LOADING_STARTED), finished(EventActorLoader::LOADING_FINISHED);
    app.bus().dispatchEvent(finished); // nothing shown: nothing happens
    EXPECT_EQ(main.screenLoader(), nullptr);

    app.bus().dispatchEvent(started);
    // Two starts are followed by a single finish further down, which must remove the overlay:
    // starts are not counted.
    app.bus().dispatchEvent(started);
    const ScreenLoader* overlay = main.screenLoader();
    ASSERT_NE(overlay, nullptr);
    // The last child lies above the screens, which lets the overlay take the taps meant for them.
    EXPECT_EQ(main.getChildIndex(overlay), main.numChildren() - 1);
    ASSERT_TRUE(overlay->preloaderCircle()->isOnStage());
    EXPECT_EQ(overlay->preloaderCircle()->geometry(), QRectF(257, 467, 27, 27));

    // Taps on the start screen go to the overlay.
    app.record({EventMediatorViewMain::CHOOSE_IMAGE});
    auto* view = static_cast<ViewMain*>(main.navigator()->activeScreen());
    // The point is worked out once and tapped twice. The second tap, after the overlay is gone,
    // proves that the first one was aimed at the button and was really held back.
    const QPointF button = view->buttonChoosePhoto()->bounds(nullptr).center();
    app.tap(button);
    EXPECT_TRUE(app.recorder.heard.isEmpty());

    app.bus().dispatchEvent(finished);
    EXPECT_EQ(main.screenLoader(), nullptr);
    app.tap(button);
    EXPECT_EQ(app.recorder.heard, QStringList{EventMediatorViewMain::CHOOSE_IMAGE});
}

TEST(BackKey, OnTheEditorItClosesAndTheEditorStays) {
    AppFixture app;
    app.start();
    auto photo = std::make_shared<VOChooseImage>();
    photo->image(std::make_shared<runtime::Bitmap>(QImage(300, 400, QImage::Format_ARGB32_Premultiplied)));
    EventServiceChooseImage loaded(EventServiceChooseImage::IMAGE_LOADED, photo);
    app.bus().dispatchEvent(loaded);
    app.clock.advanceFrames(60);
    ASSERT_EQ(app.main().navigator()->activeScreenID(), Main::VIEW_CREATE_VORLIX);

    app.record({EventAbstract::CLOSE_APP_POPUP, EventAbstract::RETURN_BUTTON_PRESSED});
    app.pressKey(runtime::KeyboardEvent::BACK);
    app.clock.advanceFrames(60);
    // On the editor Back is announced as RETURN_BUTTON_PRESSED alone; the quit request belongs to
    // the start screen.
    EXPECT_EQ(app.recorder.heard, QStringList{EventAbstract::RETURN_BUTTON_PRESSED});
    EXPECT_EQ(app.main().navigator()->activeScreenID(), Main::VIEW_CREATE_VORLIX);
}

TEST(BackKey, OnTheStartScreenAsksOnceWhetherToQuit) {
    AppFixture app;
    app.start();
    app.pressKey(runtime::KeyboardEvent::BACK);
    // The second press comes while the question is open and must not stack another popup on it.
    app.pressKey(runtime::KeyboardEvent::BACK);
    ui::PopUpManager* popups = app.window.popUps();
    ASSERT_NE(popups, nullptr);
    EXPECT_EQ(popups->numPopUps(), 1);
}

TEST(Startup, ResizeSizesTheDisplayAndDeactivationStopsItUntilActivation) {
    AppFixture app;
    app.start();
    runtime::NativeStage& stage = app.nativeStage();
    int heardFirst = 0, sizeSeen = 0;
    const runtime::Subscription resized =
        stage.addEventListener(runtime::NativeStage::RESIZE, [&](runtime::Event&) {
            // Reads the display's width at the first notice alone. This listener was added after
            // the application's own, so it sees the new width only if the display was resized
            // earlier in the same dispatch.
            if (!heardFirst++) sizeSeen = app.starter().stage().stageWidth();
        });
    stage.resize({400, 700});
    ASSERT_EQ(heardFirst, 1);
    EXPECT_EQ(sizeSeen, stage.stageWidth()); // the display's handler ran first
    EXPECT_EQ(app.starter().stage().stageHeight(), stage.stageHeight());
    EXPECT_EQ(app.starter().viewPort().size(), QSize(stage.stageWidth(), stage.stageHeight()));

    stage.dispatchEventWith(runtime::NativeStage::DEACTIVATE);
    EXPECT_FALSE(app.starter().isStarted());
    stage.dispatchEventWith(runtime::NativeStage::ACTIVATE);
    EXPECT_TRUE(app.starter().isStarted());
    // An ACTIVATE while already running must not leave a start behind that would outlast the
    // DEACTIVATE that follows.
    stage.dispatchEventWith(runtime::NativeStage::ACTIVATE); // no second start pending
    stage.dispatchEventWith(runtime::NativeStage::DEACTIVATE);
    EXPECT_FALSE(app.starter().isStarted());
}

TEST(Screens, ImageLoadedOpensTheEditorOnceAndBackReturnsToTheStartScreen) {
    AppFixture app;
    app.start();
    ui::ScreenNavigator& navigator = *app.main().navigator();
    auto photo = std::make_shared<VOChooseImage>();
    photo->image(std::make_shared<runtime::Bitmap>(QImage(300, 400, QImage::Format_ARGB32_Premultiplied)));
    EventServiceChooseImage loaded(EventServiceChooseImage::IMAGE_LOADED, photo);
    app.bus().dispatchEvent(loaded);
    app.clock.advanceFrames(60);
    ui::Screen* editor = navigator.activeScreen();
    ASSERT_EQ(navigator.activeScreenID(), Main::VIEW_CREATE_VORLIX);
    app.bus().dispatchEvent(loaded); // already active: the same editor stays
    app.clock.advanceFrames(60);
    // Comparing pointers, not just screen IDs, shows that the editor was not rebuilt, which would
    // lose the user's work.
    EXPECT_EQ(navigator.activeScreen(), editor);

    EventMediatorViewCreateVorlix back(EventMediatorViewCreateVorlix::BACK);
    app.bus().dispatchEvent(back);
    app.clock.advanceFrames(60);
    ui::Screen* start = navigator.activeScreen();
    EXPECT_EQ(navigator.activeScreenID(), Main::VIEW_MAIN);
    app.bus().dispatchEvent(back); // start screen active: nothing
    app.clock.advanceFrames(60);
    EXPECT_EQ(navigator.activeScreen(), start);
}
