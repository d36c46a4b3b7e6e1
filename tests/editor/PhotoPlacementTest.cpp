#include "EditorFixture.h"
#include "support/ManualClock.h"

#include "codec/PngEncoder.h"
#include "display/Tween.h"
#include "support/LogCapture.h"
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
    EXPECT_EQ(recorder.heard, QStringList{EMV::GET_IMAGE});
    EXPECT_TRUE(bitmap->isDisposed()); // one placement per delivered photo

    display::Image* photo = editor->displayImage();
    ASSERT_NE(photo, nullptr);
    // Fitted into the 692 × 1000 area.
    EXPECT_EQ(QSizeF(editor->image().size()), GetParam().fitted);
    EXPECT_EQ(QSizeF(photo->texture().width(), photo->texture().height()), GetParam().fitted);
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
    EXPECT_FALSE(starter().juggler().containsTweens(photo));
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
    EXPECT_FALSE(starter().juggler().containsTweens(photo));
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
    // Bottom to top: the screen background, the card, the header background, the save and back buttons,
    // the logo, the tool bar and the drawer.
    ASSERT_EQ(editor->numChildren(), 8);
    const auto child = [this](int index) { return editor->getChildAt(index); };
    EXPECT_EQ(child(0)->bounds(editor).toRect(), QRect(0, headerH, W, H - headerH));
    EXPECT_EQ(child(1), &card());
    EXPECT_EQ(child(2)->bounds(editor).toRect(), QRect(0, 0, W, headerH));
    EXPECT_EQ(child(3), editor->buttonSave());
    EXPECT_EQ(child(4), editor->buttonBack());
    // The logo fitted into trunc(720 × 0.32) × trunc(121 × 0.47) = 230 × 56, centred in the header.
    EXPECT_EQ(child(5)->bounds(editor), QRectF(304, 32, 112, 56));
    EXPECT_EQ(child(6), editor->topPanel());
    EXPECT_EQ(child(7), editor->itemsList());
    EXPECT_NEAR(editor->watermarkIcon()->width(), 112, 1e-9);
    EXPECT_NEAR(editor->watermarkIcon()->height(), 56, 1e-9);
    const QImage screen = starter().grabFrame();
    EXPECT_EQ(screen.pixelColor(360, 40), LOGO_COLOR);
    EXPECT_EQ(screen.pixelColor(200, 40), QColor(Qt::darkGray));
    EXPECT_EQ(screen.pixelColor(200, 600), QColor(Qt::gray));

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
    const display::DisplayObject* backIcon = editor->buttonBack()->defaultIcon();
    ASSERT_NE(backIcon, nullptr);
    EXPECT_EQ(QSizeF(backIcon->width(), backIcon->height()), QSizeF(14, 42));
    EXPECT_LT(backIcon->bounds(nullptr).right(),
              editor->buttonBack()->labelRenderer()->bounds(nullptr).left() + 1);

    EXPECT_EQ(editor->topPanel()->bounds(editor).topLeft(), QPointF(0, headerH));
    EXPECT_EQ(editor->topPanel()->width(), W);
    EXPECT_EQ(editor->itemsList()->width(), 158); // round(720 × 0.22)
    EXPECT_EQ(editor->itemsList()->height(), H - BAR_BOTTOM - PAD);
    EXPECT_EQ(editor->itemsList()->y(), BAR_BOTTOM + PAD);

    placeSettledPhoto();
    EXPECT_EQ(card().getChildIndex(editor->displayImage()), 0);
    EXPECT_EQ(card().getChildIndex(&layer()), 1);
    EXPECT_EQ(card().getChildIndex(editor->watermarkIcon()), 2);
}

namespace {

struct RefitCase {
    QSize photo;
    bool turnByHand; // not wide once fitted: turned with the tool bar's right turn
    QSize card;
};

class Refit : public EditorFixture, public ::testing::WithParamInterface<RefitCase> {
protected:
    // The photo placed, turned a quarter to the right and refitted, all animations over.
    void placeAndTurn() {
        placePhoto(GetParam().photo, Qt::blue);
        frame(1000);
        if (GetParam().turnByHand) tap(editor->topPanel()->buttonRotateRight());
        for (int i = 0; i < 4; ++i)
            frame(300);
        ASSERT_TRUE(editor->topPanel()->touchable());
    }
    QImage render() {
        tap(editor->buttonSave());
        return model->savedImage();
    }
};

} // namespace

// A refitted size that is whole but for rounding error (692 × 525 at k = 692 / 525 is 691.99999999999989
// wide) makes a card of the whole size: no photo column is lost.
TEST_P(Refit, CardKeepsEveryColumnOfTheRefittedPhoto) {
    placeAndTurn();
    const QImage card = render();
    ASSERT_EQ(card.size(), GetParam().card);
    for (int y : {1, card.height() / 2, card.height() - 2}) {
        EXPECT_EQ(card.pixelColor(0, y), QColor(Qt::blue)) << y;
        EXPECT_EQ(card.pixelColor(card.width() - 1, y), QColor(Qt::blue)) << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, Refit,
                         ::testing::Values(RefitCase{{300, 400}, true, {692, 518}},
                                           RefitCase{{692, 525}, false, {692, 912}},
                                           RefitCase{{692, 551}, false, {692, 869}},
                                           RefitCase{{1000, 750}, false, {692, 922}}));

class ThinPhoto : public Refit {};

// A photo far thinner than a pixel once fitted still shows as a strip a pixel across, turns and renders.
TEST_P(ThinPhoto, ShowsAsAStripTurnsAndRenders) {
    support::LogCapture log;
    placeAndTurn();
    const QSize fitted = editor->image().size();
    EXPECT_GE(fitted.width(), 1);
    EXPECT_GE(fitted.height(), 1);
    EXPECT_EQ(editor->image().pixelColor(0, 0), QColor(Qt::blue));
    const QRectF b = editor->displayImage()->bounds(editor->baseDrawContainer()->parent());
    ASSERT_TRUE(std::isfinite(b.width()) && std::isfinite(b.height()));

    const QImage card = render();
    EXPECT_EQ(card.size(), GetParam().card);
    support::ManualClock encoderClock;
    EXPECT_FALSE(codec::PngEncoder(encoderClock).encode(card).isEmpty());
    EXPECT_FALSE(log.contains(QStringLiteral("QPainter")));
}

// 4000 × 1 fits to 692 × 0.173 (a pixel high) and turns to 1 × 692, refitted to 1.4 × 1000; 1 × 4000 fits
// to 0.25 × 1000 (a pixel wide) and turned by hand lies 692 × 0.69 (a card a pixel high).
INSTANTIATE_TEST_SUITE_P(Editor, ThinPhoto,
                         ::testing::Values(RefitCase{{4000, 1}, false, {1, 1000}},
                                           RefitCase{{4000, 3}, false, {1, 1000}},
                                           RefitCase{{1, 4000}, true, {692, 1}},
                                           RefitCase{{3, 4000}, true, {692, 1}}));
