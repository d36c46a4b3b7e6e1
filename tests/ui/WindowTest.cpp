/*
 * Checks what belongs to one ui::Window: its native window as parent of dialogs, its display and
 * pop-up layer, its theme, and its own validation. Each test builds a window from a manual clock
 * and a platform, so frames run when the test advances that clock. The display tests call
 * makeDisplay() and then start() before they use the stage. Controls are handed over by unique_ptr
 * and watched through raw pointers.
 */
#include "ui/Window.h"
#include "display/Sprite.h"
#include "runtime/FileDialogGalleryBrowser.h"
#include "runtime/Platform.h"
#include "support/ManualClock.h"
#include "ui/Control.h"
#include "ui/PopUpManager.h"
#include "ui/Theme.h"

#include <QFileDialog>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shared by the tests here; the size also bounds the dialog in the geometry check of the gallery
// test.
const runtime::NativeStage::Options hidden{{540, 960}, false};

std::unique_ptr<display::DisplayObject> plainRoot() {
    return std::make_unique<display::Sprite>();
}

// Counts its draws.
class CountingControl : public ui::Control {
public:
    // Raised once per draw(), so a test can tell which window's frame validated the control.
    int draws = 0;

protected:
    void draw() override { ++draws; }
};

TEST(Window, TheGalleryDialogOpensOverTheAppWindowModalAndInsideIt) {
    support::ManualClock clock;
    runtime::Platform platform;
    ui::Window window(clock, platform, hidden);
    QWidget* appWindow = window.nativeStage().window();
    ASSERT_EQ(platform.window(), appWindow);

    auto browser = platform.makeGalleryBrowser();
    auto* files = dynamic_cast<runtime::FileDialogGalleryBrowser*>(browser.get());
    ASSERT_NE(files, nullptr);
    browser->browseForImage();
    const QFileDialog* dialog = files->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), appWindow);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(appWindow->geometry().contains(dialog->frameGeometry()));
    browser.reset();
}

TEST(Window, ObjectsReachTheirWindowThroughTheStageOnly) {
    support::ManualClock clock;
    runtime::Platform platform;
    ui::Window window(clock, platform, hidden);
    // Both are null until makeDisplay(); the pop-up layer is looked at again after start(), where
    // it must lie above the root.
    EXPECT_EQ(window.display(), nullptr);
    EXPECT_EQ(window.popUps(), nullptr);
    display::Starter& starter = window.makeDisplay(plainRoot);
    starter.start();
    ASSERT_NE(window.popUps(), nullptr);
    EXPECT_GT(starter.stage().getChildIndex(window.popUps()), starter.stage().getChildIndex(starter.root()));

    auto control = std::make_unique<CountingControl>();
    EXPECT_EQ(ui::Window::of(*control), nullptr);
    // The cast holds because plainRoot() makes a Sprite. The root owns the control from here on,
    // and raw stays valid while it does.
    CountingControl* raw = static_cast<display::Sprite*>(starter.root())->addChild(std::move(control));
    EXPECT_EQ(ui::Window::of(*raw), &window);
    EXPECT_EQ(&raw->starter()->nativeStage(), &window.nativeStage());
    {
        // The inner scope ends the theme before the window, so the window can be asked about it
        // afterwards.
        ui::Theme theme(window);
        EXPECT_EQ(window.theme(), &theme);
    }
    EXPECT_EQ(window.theme(), nullptr) << "a theme leaves the window when it goes";
}

TEST(Window, TwoWindowsKeepTheirOwnValidationAndRedraw) {
    support::ManualClock clockA, clockB;
    runtime::Platform platformA, platformB;
    ui::Window a(clockA, platformA, hidden), b(clockB, platformB, hidden);
    display::Starter& starterA = a.makeDisplay(plainRoot);
    display::Starter& starterB = b.makeDisplay(plainRoot);
    starterA.start();
    starterB.start();
    // One frame each gets the starting work done, so that a redraw flag seen later comes from the
    // change under test.
    clockA.advance(16);
    clockB.advance(16);
    EXPECT_FALSE(starterA.stage().takeNeedsRedraw());

    CountingControl* onA =
        static_cast<display::Sprite*>(starterA.root())->addChild(std::make_unique<CountingControl>());
    EXPECT_FALSE(starterB.stage().takeNeedsRedraw()) << "a change on one display leaves the other alone";
    // The other window's clock goes first: had the two shared one validation queue, this frame
    // would already draw the control.
    clockB.advance(16);
    EXPECT_EQ(onA->draws, 0) << "the other display's frame does not validate it";
    clockA.advance(16);
    EXPECT_EQ(onA->draws, 1);

    // Invalidated off the stage, it waits until it is on one again.
    auto off = static_cast<display::Sprite*>(starterA.root())->takeChild(onA);
    off->invalidate();
    clockA.advance(16);
    // Still 1 although invalidated, since the control was on no stage during that frame.
    EXPECT_EQ(off->draws, 1);
    static_cast<display::Sprite*>(starterB.root())->addChild(std::move(off));
    clockB.advance(16);
    // The control is the same object, moved through off to the other root, so onA is still valid;
    // its count goes from 1 to 2 in a frame of the second window.
    EXPECT_EQ(onA->draws, 2);
}

} // namespace
