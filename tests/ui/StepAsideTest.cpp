// Native views of a layer step aside while a popup is up, and come back as they were.
#include "UiFixture.h"

#include "ui/PopUpManager.h"

#include <QWidget>

using namespace uitest;

namespace {

class StepAsideTest : public UiFixture {
protected:
    StepAsideTest() {
        nativeStage.addTopNativeChild(&webView);
        nativeStage.addNativeChild(&edit, true);
        nativeStage.setStepsAside(&edit);
        nativeStage.addNativeChild(&spinner);
    }
    ~StepAsideTest() override {
        for (QWidget* w : {&webView, &edit, &spinner, &hidden})
            nativeStage.removeNativeChild(w);
    }

    display::DisplayObject* popUp() {
        return window.popUps()->addPopUp(std::make_unique<display::Quad>(100, 100));
    }
    static bool shown(const QWidget& w) { return !w.isHidden(); }

    QWidget webView, edit, spinner, hidden;
};

TEST_F(StepAsideTest, ViewsHideWhileAnyPopupIsUpAndComeBackWithTheLast) {
    display::DisplayObject* first = popUp();
    display::DisplayObject* second = popUp();
    EXPECT_TRUE(nativeStage.viewsAside());
    EXPECT_FALSE(shown(webView));
    EXPECT_FALSE(shown(edit));
    EXPECT_TRUE(shown(spinner)) << "only the layers' views step aside";

    window.popUps()->removePopUp(first);
    EXPECT_FALSE(shown(webView)) << "a popup is still up";
    // A popup that leaves by other means counts as well.
    second->removeFromParent();
    EXPECT_FALSE(nativeStage.viewsAside());
    EXPECT_TRUE(shown(webView));
    EXPECT_TRUE(shown(edit));
}

TEST_F(StepAsideTest, EachViewGetsBackTheVisibilityItWasLastGiven) {
    nativeStage.setNativeChildVisible(&edit, false); // hidden before
    display::DisplayObject* popup = popUp();
    nativeStage.setNativeChildVisible(&webView, false); // hidden meanwhile
    nativeStage.setNativeChildVisible(&edit, true);     // shown meanwhile, yet still aside
    EXPECT_FALSE(shown(edit));
    // A view that comes meanwhile steps aside at once.
    nativeStage.addTopNativeChild(&hidden);
    EXPECT_FALSE(shown(hidden));

    window.popUps()->removePopUp(popup);
    EXPECT_FALSE(shown(webView));
    EXPECT_TRUE(shown(edit));
    EXPECT_TRUE(shown(hidden));
}

TEST_F(StepAsideTest, AViewTakenOffMeanwhileIsLeftAlone) {
    display::DisplayObject* popup = popUp();
    nativeStage.removeNativeChild(&webView);
    window.popUps()->removePopUp(popup);
    EXPECT_FALSE(nativeStage.containsNativeChild(&webView));
    EXPECT_FALSE(shown(webView));
}

} // namespace
