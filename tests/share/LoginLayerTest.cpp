// The sign-in layer: its pieces, their places and the close button.
#include "ShareFixture.h"

#include "display/Events.h"
#include "services/share/LoginLayer.h"

using namespace sharetest;

namespace {

// Checks where the sign-in layer puts its backdrop, close button and web view, and how it lies
// against the popups. The rows give a button height with the positions that follow from it: the
// gap above the button is half its height cut to a whole number, and the same gap follows below.
// For 45 that is 22, and 22 + 45 + 22 puts the web view at 89. The remaining tests use the plain
// fixture for closing, removal and stacking.
struct Geometry {
    double buttonHeight;
    double buttonY;
    double webViewY;
};

class LoginLayerGeometry : public ShareFixture, public ::testing::WithParamInterface<Geometry> {
protected:
    // The height has to reach the fixture before the layer is built; the width stays at 50, so x
    // is the same in both rows.
    LoginLayerGeometry()
        : ShareFixture({50, GetParam().buttonHeight}) {}
};

TEST_P(LoginLayerGeometry, ButtonAtTopRightAndWebViewBelowIt) {
    const Geometry g = GetParam();
    vorlix::LoginLayer layer(window, webViews);
    layer.showButton({});
    layer.makeWebView();

    ASSERT_TRUE(layer.background() && layer.buttonBack());
    EXPECT_EQ(layer.background()->bounds(&stage()), QRectF(0, 0, 540, 960));
    EXPECT_EQ(layer.background()->color(), QColor::fromRgb(0x333645));
    EXPECT_EQ(topmost<ui::Button>(), layer.buttonBack()) << "above the backdrop, at the top";
    EXPECT_EQ(topmost<display::Quad>(1), layer.background());
    EXPECT_EQ(layer.buttonBack()->x(), 465) << "int(540 - 1.5 * 50)";
    EXPECT_EQ(layer.buttonBack()->y(), g.buttonY);
    // The list holds a single entry, so the view is placed once, and it fills the stage from its
    // top edge down to 960.
    EXPECT_EQ(webViews.lastRecord().viewPorts, QList<QRectF>{QRectF(0, g.webViewY, 540, 960 - g.webViewY)});
}

INSTANTIATE_TEST_SUITE_P(CloseButton, LoginLayerGeometry,
                         ::testing::Values(Geometry{60, 30, 120}, Geometry{45, 22, 89}),
                         [](const ::testing::TestParamInfo<Geometry>& info) {
                             // Test names may not contain a decimal point, so the height is cut to
                             // an integer: Height60 and Height45.
                             return "Height" + std::to_string(static_cast<int>(info.param.buttonHeight));
                         });

class LoginLayerTest : public ShareFixture {};

TEST_F(LoginLayerTest, CloseCallsBackAndRemovingLeavesNothing) {
    vorlix::LoginLayer layer(window, webViews);
    int closes = 0;
    layer.showButton([&] { ++closes; });
    // Had this second callback replaced or joined the first, closes would end at 100 or 101
    // instead of 1.
    layer.showButton([&] { closes += 100; }); // the button is up: nothing new
    layer.makeWebView();
    const int children = stage().numChildren();
    layer.buttonBack()->dispatchEventWith(display::Events::TRIGGERED);
    EXPECT_EQ(closes, 1);
    // Closing is left to the callback's owner, who has to remove the web view and the button.
    EXPECT_EQ(stage().numChildren(), children) << "the button itself removes nothing";

    layer.removeWebView();
    EXPECT_TRUE(webViews.lastRecord().disposed);
    EXPECT_FALSE(layer.webView());
    layer.removeButton();
    EXPECT_FALSE(layer.buttonBack());
    EXPECT_FALSE(layer.background());
    // The backdrop and the button are the two children that go; the web view is not counted among
    // the stage's children.
    EXPECT_EQ(stage().numChildren(), children - 2);
}

TEST_F(LoginLayerTest, TheLayerLiesAboveAPopupAlreadyOpen) {
    window.popUps()->addPopUp(std::make_unique<display::Quad>(100, 100));
    vorlix::LoginLayer layer(window, webViews);
    layer.showButton({});
    // The popup layer is on the stage first, so the layer has to be added above it and not at a
    // fixed index.
    EXPECT_GT(stage().getChildIndex(layer.background()), stage().getChildIndex(window.popUps()));
}

TEST_F(LoginLayerTest, AMessageShownWhileTheLayerIsUpLiesAboveIt) {
    vorlix::LoginLayer layer(window, webViews);
    layer.showButton({});
    window.popUps()->addPopUp(std::make_unique<display::Quad>(100, 100));
    // Opening a popup brings the popup layer back to the top, so an error message stays readable
    // during sign-in.
    EXPECT_EQ(topmost<ui::PopUpManager>(), window.popUps());
    EXPECT_LT(stage().getChildIndex(layer.buttonBack()), stage().getChildIndex(window.popUps()));
}

} // namespace
