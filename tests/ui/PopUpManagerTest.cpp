/*
 * Checks the layer that shows popups above the application's root, mostly by counting taps that
 * get through to a full-size button underneath. Popups are handed over by ownership, and a modal
 * one gets a backdrop directly below it that catches touches elsewhere. Ownership comes back
 * through removePopUp(), while a popup that leaves the layer by itself must still take its
 * backdrop along. Positions are checked against the 540 by 960 display and again after a resize.
 */
#include "UiFixture.h"

#include "display/Events.h"
#include "display/Quad.h"
#include "ui/Button.h"
#include "ui/PopUpManager.h"

namespace {

using uitest::UiFixture;

class PopUpManagerTest : public UiFixture {
protected:
    ui::PopUpManager& popUps() { return *window.popUps(); }

    // A button over the whole root, counting its triggers.
    ui::Button* addBackgroundButton() {
        // Covers the display completely, so a tap that no popup or backdrop catches raises beneath
        // by one, wherever it lands.
        auto button = std::make_unique<ui::Button>();
        button->setSize(540, 960);
        ui::Button* raw = add(std::move(button));
        life += raw->addEventListener(display::Events::TRIGGERED, [this](runtime::Event&) { ++beneath; });
        return raw;
    }
    int beneath = 0;
    runtime::Lifetime life;
};

TEST_F(PopUpManagerTest, LayerLiesAboveTheRootAndIsOnePerStage) {
    ui::PopUpManager& layer = popUps();
    EXPECT_EQ(&layer, &popUps());
    EXPECT_EQ(stage().getChildByName(QStringLiteral("popUpLayer")), &layer);
    EXPECT_GT(stage().getChildIndex(&layer), stage().getChildIndex(&root()));
}

TEST_F(PopUpManagerTest, LayerMadeBeforeTheDisplayStartsStillEndsAboveTheRoot) {
    support::ManualClock otherClock;
    runtime::NativeStage otherNative(runtime::NativeStage::Options{{300, 300}, false});
    display::Starter other([] { return std::make_unique<display::Sprite>(); }, otherNative, otherClock);
    // Added before start(), when the root has not yet been put on the stage. Insertion order alone
    // would therefore leave the layer below the root.
    ui::PopUpManager& layer = *other.stage().addChild(std::make_unique<ui::PopUpManager>());
    other.start();
    EXPECT_GT(other.stage().getChildIndex(&layer), other.stage().getChildIndex(other.root()));
}

TEST_F(PopUpManagerTest, ModalPopupBlocksTouchesBeneathItUntilRemoved) {
    addBackgroundButton();
    // Proves that the button reacts at this point, so an unchanged count later means the tap was
    // blocked.
    tap({20, 20});
    ASSERT_EQ(beneath, 1);

    // The second argument makes the popup modal and the third centres it. At 100 by 100 it covers
    // x 220 to 320 and y 430 to 530, which puts (20, 20) on the backdrop and (270, 480) on the
    // popup.
    auto* popup = popUps().addPopUp(std::make_unique<display::Quad>(100, 100), true, true);
    EXPECT_TRUE(popUps().isPopUp(popup));
    EXPECT_TRUE(popUps().isModal(popup));
    tap({20, 20});   // off the popup, on its backdrop
    tap({270, 480}); // on the popup
    EXPECT_EQ(beneath, 1);

    // The caller owns the popup again from here. Keeping the pointer in back is what keeps the
    // object alive for the later checks and for showing it again.
    std::unique_ptr<display::DisplayObject> back = popUps().removePopUp(popup);
    EXPECT_EQ(back.get(), popup);
    EXPECT_FALSE(popUps().isPopUp(popup));
    EXPECT_EQ(popUps().numChildren(), 0); // the backdrop went too
    tap({20, 20});
    EXPECT_EQ(beneath, 2);

    // Handed back, it can be shown again.
    popUps().addPopUp(std::move(back));
    EXPECT_TRUE(popUps().isPopUp(popup));
}

TEST_F(PopUpManagerTest, NonModalPopupLeavesTheRestTouchable) {
    addBackgroundButton();
    // Not centred, so it stays at the origin and covers 0 to 100 both ways: (300, 300) misses it
    // and (50, 50) hits it.
    auto* popup = popUps().addPopUp(std::make_unique<display::Quad>(100, 100), false);
    EXPECT_FALSE(popUps().isModal(popup));
    tap({300, 300});
    EXPECT_EQ(beneath, 1);
    tap({50, 50}); // on the popup itself
    EXPECT_EQ(beneath, 1);
}

TEST_F(PopUpManagerTest, LaterPopupLiesAboveEarlierOnesAndItsBackdropAboveThem) {
    auto* first = popUps().addPopUp(std::make_unique<display::Quad>(540, 960));
    auto* second = popUps().addPopUp(std::make_unique<display::Quad>(100, 100), true, true);
    EXPECT_GT(popUps().getChildIndex(second), popUps().getChildIndex(first));
    // The backdrop has to sit exactly one index below its own popup, so nothing can slip in
    // between the two.
    EXPECT_EQ(popUps().getChildIndex(popUps().backdropOf(second)), popUps().getChildIndex(second) - 1);
    EXPECT_GT(popUps().getChildIndex(popUps().backdropOf(second)), popUps().getChildIndex(first));
    // The first popup covers (10, 10) as well, so getting the second one's backdrop here shows
    // that it blocks earlier popups too.
    EXPECT_EQ(stage().hitTest({10, 10}), popUps().backdropOf(second));
    EXPECT_EQ(stage().hitTest({270, 480}), second);
}

TEST_F(PopUpManagerTest, CentredPopupAndBackdropsFollowTheStageSize) {
    auto* popup = popUps().addPopUp(std::make_unique<display::Quad>(100, 50), true, true);
    // Centred by (540 - 100) / 2 = 220 and (960 - 50) / 2 = 455.
    EXPECT_DOUBLE_EQ(popup->x(), 220);
    EXPECT_DOUBLE_EQ(popup->y(), 455);
    stage().setStageSize(800, 600);
    frame();
    EXPECT_DOUBLE_EQ(popUps().backdropOf(popup)->width(), 800);
    EXPECT_DOUBLE_EQ(popUps().backdropOf(popup)->height(), 600);
    // The same sum on the new size: (800 - 100) / 2 = 350 and (600 - 50) / 2 = 275.
    EXPECT_DOUBLE_EQ(popup->x(), 350);
    EXPECT_DOUBLE_EQ(popup->y(), 275);
}

TEST_F(PopUpManagerTest, PopupRemovedFromTheLayerDirectlyTakesItsBackdrop) {
    auto* popup = popUps().addPopUp(std::make_unique<display::Quad>(100, 100));
    popup->removeFromParent();
    EXPECT_EQ(popUps().numChildren(), 0);
    EXPECT_EQ(popUps().numPopUps(), 0);
    // For a popup the layer no longer lists there is no ownership to hand back, so the result is
    // null.
    EXPECT_EQ(popUps().removePopUp(popup), nullptr);
}

TEST_F(PopUpManagerTest, ControlPopupIsInitialisedAndSizedBeforeItIsCentred) {
    auto button = std::make_unique<ui::Button>();
    button->setDefaultSkin(std::make_unique<display::Quad>(140, 60));
    auto* popup = popUps().addPopUp(std::move(button), true, true);
    EXPECT_TRUE(popup->isInitialized());
    // (540 - 140) / 2 = 200 and (960 - 60) / 2 = 450. Centring before the button had taken its
    // skin's size would have used a zero size and given 270 and 480.
    EXPECT_DOUBLE_EQ(popup->x(), 200);
    EXPECT_DOUBLE_EQ(popup->y(), 450);
}

} // namespace
