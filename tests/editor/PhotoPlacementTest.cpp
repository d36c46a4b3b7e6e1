#include "EditorFixture.h"

#include "display/Tween.h"
#include "ui/ResourceManager.h"
#include "ui/TextRenderer.h"

#include <cmath>
#include <numbers>

using namespace editortest;

namespace {

constexpr double quarter = std::numbers::pi / 2;

struct UprightCase {
    QSize photo;
    QSizeF fitted;
};

class UprightPhoto : public EditorFixture, public ::testing::WithParamInterface<UprightCase> {};

} // namespace

TEST_P(UprightPhoto, FadesInOverOneSecondWithTheToolBarLocked) {
    EXPECT_FALSE(editor->touchable()); // until the photo is placed
    const auto bitmap = placePhoto(GetParam().photo);
    EXPECT_EQ(heard, QStringList{EMV::GET_IMAGE});
    EXPECT_TRUE(bitmap->isDisposed()); // one placement per delivered photo

    display::Image* photo = editor->displayImage();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(editor->widthResContainer(), AREA_W);
    EXPECT_EQ(editor->heightResContainer(), AREA_H);
    EXPECT_EQ(QSizeF(editor->image().size()), GetParam().fitted);
    EXPECT_EQ(photo->bounds(photo->parent()).center(), QPointF(W / 2, BAR_BOTTOM + PAD + AREA_H / 2));
    EXPECT_EQ(photo->rotation(), 0);
    EXPECT_EQ(photo->alpha(), 0);
    EXPECT_TRUE(editor->touchable());
    EXPECT_FALSE(editor->topPanel()->touchable());
    EXPECT_FALSE(editor->watermarkIcon()->visible());

    frame(500);
    EXPECT_GT(photo->alpha(), 0.5); // ease-out: more than half way at half time
    EXPECT_LT(photo->alpha(), 1);
    EXPECT_FALSE(editor->topPanel()->touchable());
    frame(500);
    EXPECT_EQ(photo->alpha(), 1);
    EXPECT_EQ(photo->rotation(), 0);
    EXPECT_TRUE(editor->topPanel()->touchable());
    EXPECT_FALSE(starter.juggler().containsTweens(photo));
}

INSTANTIATE_TEST_SUITE_P(Editor, UprightPhoto,
                         ::testing::Values(UprightCase{{500, 500}, {692, 692}},
                                           UprightCase{{300, 600}, {500, 1000}}));

TEST_F(EditorFixture, WidePhotoTurnsInvisiblyThenFadesInWhileItRefits) {
    placePhoto({1000, 750});
    display::Image* photo = editor->displayImage();
    EXPECT_EQ(editor->image().size(), QSize(692, 519));

    frame(150);
    EXPECT_GT(photo->rotation(), 0);
    EXPECT_EQ(photo->alpha(), 0);
    frame(150);
    EXPECT_DOUBLE_EQ(photo->rotation(), quarter);
    EXPECT_EQ(photo->alpha(), 0);
    EXPECT_FALSE(editor->topPanel()->touchable());

    frame(150);
    EXPECT_GT(photo->alpha(), 0);
    EXPECT_LT(photo->alpha(), 1);
    frame(150);
    EXPECT_EQ(photo->alpha(), 1);
    const QRectF b = photo->bounds(photo->parent());
    EXPECT_NEAR(b.width(), 692, 1e-6);
    EXPECT_NEAR(b.height(), 692.0 * 692 / 519, 1e-6);
    EXPECT_EQ(b.center(),
              QPointF(W / 2, BAR_BOTTOM + PAD + AREA_H / 2)); // turned and scaled about its centre
    EXPECT_TRUE(editor->topPanel()->touchable());
}

TEST_F(EditorFixture, QuarterTurnsRefitAndTheToolBarIgnoresTouchesMeanwhile) {
    placePhoto({300, 400}); // fitted to 692 × 923
    display::Image* photo = editor->displayImage();
    ASSERT_EQ(editor->image().size(), QSize(692, 923));
    const QPointF rotateRight = centreOf(editor->topPanel()->buttonRotateRight());
    const QPointF rotateLeft = centreOf(editor->topPanel()->buttonRotateLeft());

    tap(rotateRight); // during the fade: nothing
    frame(1000);
    EXPECT_EQ(photo->rotation(), 0);

    tap(rotateRight);
    frame(150);
    tap(rotateLeft); // during the turn: nothing
    frame(150);
    EXPECT_DOUBLE_EQ(photo->rotation(), quarter);
    frame(150);
    tap(rotateRight); // during the refit: nothing
    frame(150);
    const double k = std::min(692.0 / 923, 1000.0 / 692);
    EXPECT_NEAR(photo->scaleX(), 0.7497, 1e-4);
    EXPECT_DOUBLE_EQ(photo->scaleX(), k);
    QRectF b = photo->bounds(photo->parent());
    EXPECT_NEAR(b.width(), 692, 1e-6);
    EXPECT_NEAR(b.height(), 519, 0.5);

    // Turned once more it is as wide as the area at scale 1: no refit, the tool bar unlocks at once.
    tap(rotateRight);
    EXPECT_FALSE(editor->topPanel()->touchable());
    frame(300);
    EXPECT_DOUBLE_EQ(photo->rotation(), 2 * quarter);
    EXPECT_EQ(photo->scaleX(), 1);
    EXPECT_TRUE(editor->topPanel()->touchable());
    EXPECT_FALSE(starter.juggler().containsTweens(photo));
    b = photo->bounds(photo->parent());
    EXPECT_NEAR(b.width(), 692, 1e-6);
    EXPECT_NEAR(b.height(), 923, 1e-6);

    // Left turns take it back; four turns in all bring it to where it began.
    tap(rotateLeft);
    frame(300);
    frame(300);
    tap(rotateLeft);
    frame(300);
    EXPECT_NEAR(photo->rotation(), 0, 1e-12);
    EXPECT_EQ(photo->scaleX(), 1);
}

TEST_F(EditorFixture, LayoutOfTheHeaderToolBarAndDrawer) {
    const int headerH = 121;
    EXPECT_EQ(editor->backgroundHeaderImage()->bounds(editor).toRect(), QRect(0, 0, W, headerH));
    EXPECT_EQ(editor->backgroundScreenImage()->bounds(editor).toRect(), QRect(0, headerH, W, H - headerH));
    // The logo fitted into trunc(720 × 0.32) × trunc(121 × 0.47) = 230 × 56, centred in the header.
    EXPECT_EQ(editor->logoIconImage()->bounds(editor), QRectF(304, 32, 112, 56));
    EXPECT_NEAR(editor->watermarkIcon()->width(), 112, 1e-9);
    EXPECT_NEAR(editor->watermarkIcon()->height(), 56, 1e-9);
    EXPECT_EQ(editor->buttonSave()->height(), 108);
    EXPECT_NEAR(editor->buttonSave()->x() + editor->buttonSave()->width(), W, 1);
    EXPECT_EQ(editor->buttonSave()->y(), 0);
    EXPECT_EQ(editor->buttonBack()->x(), 0);
    auto& texts = window.resourceManager();
    EXPECT_EQ(editor->buttonBack()->label(), texts.getString("default", "button.back"));
    EXPECT_EQ(editor->buttonSave()->label(), texts.getString("default", "button.save"));
    EXPECT_EQ(editor->buttonBack()->styleName(), vorlix::Constants::BUTTON_SAVE);
    EXPECT_EQ(editor->buttonSave()->styleName(), vorlix::Constants::BUTTON_SAVE);
    // The back icon fitted into trunc(720 × 0.02) × trunc(720 × 0.06) = 14 × 43, left of the label.
    ASSERT_NE(editor->backIconImage(), nullptr);
    EXPECT_EQ(QSizeF(editor->backIconImage()->width(), editor->backIconImage()->height()), QSizeF(14, 42));
    EXPECT_LT(editor->backIconImage()->bounds(nullptr).right(),
              editor->buttonBack()->labelRenderer()->bounds(nullptr).left() + 1);

    EXPECT_EQ(editor->topPanel()->bounds(editor).topLeft(), QPointF(0, headerH));
    EXPECT_EQ(editor->topPanel()->width(), W);
    EXPECT_EQ(editor->itemsList()->width(), 158); // round(720 × 0.22)
    EXPECT_EQ(editor->itemsList()->height(), H - BAR_BOTTOM - PAD);
    EXPECT_EQ(editor->itemsList()->y(), BAR_BOTTOM + PAD);
    EXPECT_EQ(editor->touchDistance(), 7);

    // Stacking, bottom to top.
    const std::vector<const display::DisplayObject*> order{editor->backgroundScreenImage(),
                                                           editor->baseContainer(),
                                                           editor->backgroundHeaderImage(),
                                                           editor->buttonSave(),
                                                           editor->buttonBack(),
                                                           editor->logoIconImage(),
                                                           editor->topPanel(),
                                                           editor->itemsList()};
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(editor->getChildIndex(order[i]), int(i)) << i;

    placeSettledPhoto();
    display::Sprite* card = editor->baseContainer();
    EXPECT_EQ(card->getChildIndex(editor->displayImage()), 0);
    EXPECT_EQ(card->getChildIndex(editor->baseDrawContainer()), 1);
    EXPECT_EQ(card->getChildIndex(editor->watermarkIcon()), 2);
}
