#include "EditorFixture.h"

#include "EventAbstract.h"
#include "model/vo/VOError.h"
#include "ui/PickerList.h"
#include "views/components/imageDraggable/ImageDragable.h"

#include <cmath>
#include <numbers>

using namespace editortest;
using vorlix::DragContainer;

namespace {

class Stickers : public EditorFixture {
protected:
    void SetUp() override { placeSettledPhoto(); }
    // The photo's centre, away from every sticker placed at the screen centre.
    QPointF onPhoto() const { return {100, 1000}; }
};

QRectF rectangleOf(const DragContainer* s) {
    return s->backgroundSelected()->bounds(s);
}
QPointF pos(const DragContainer* s) {
    return {s->x(), s->y()};
}

} // namespace

TEST_F(Stickers, NewStickerAtTheScreenCentreFittedAndSelected) {
    DragContainer* first = addSticker({200, 100});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &layer());
    EXPECT_EQ(pos(first), QPointF(360, 605)); // trunc(W / 2), trunc(H / 2)
    // Fitted into trunc(720 / 5) = 144, aspect kept, centred on the sticker's position.
    EXPECT_EQ(first->image()->bounds(first), QRectF(-72, -36, 144, 72));
    EXPECT_TRUE(first->isSelected());
    EXPECT_TRUE(first->backgroundSelected()->visible());
    EXPECT_EQ(rectangleOf(first), QRectF(-72, -36, 144, 72));
    EXPECT_EQ(first->buttonClose()->bounds(first), QRectF(72, -36, 36, 36)); // trunc(720 × 0.05) square
    EXPECT_TRUE(first->buttonClose()->visible());

    DragContainer* second = addSticker({100, 300});
    EXPECT_EQ(editor->currentDragImage(), second);
    EXPECT_FALSE(first->isSelected());
    EXPECT_FALSE(first->backgroundSelected()->visible());
    EXPECT_FALSE(first->buttonClose()->visible());
    EXPECT_EQ(layer().getChildIndex(second), 1);
    EXPECT_EQ(second->image()->bounds(second), QRectF(-24, -72, 48, 144));

    // Items without a picture place nothing.
    vorlix::EventItemsList empty(vorlix::EventItemsList::SELECTED_IMAGE,
                                 std::make_shared<vorlix::VOImageList>());
    editor->itemsList()->dispatchEvent(empty);
    EXPECT_EQ(layer().numChildren(), 2);
}

TEST_F(Stickers, TapWithinTheToleranceSelectsAndBringsToTheTop) {
    DragContainer* a = addSticker();
    DragContainer* b = addSticker();
    a->setPosition(200, 500);
    b->setPosition(500, 800);
    ASSERT_EQ(editor->currentDragImage(), b);

    drag({200, 500}, {207, 493}); // |Δ| ≤ d = 7 on both axes; the drift drags b meanwhile
    EXPECT_EQ(editor->currentDragImage(), a);
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(layer().getChildIndex(a), 1);
    EXPECT_EQ(pos(b), QPointF(507, 793));

    drag({507, 793}, {515, 793}); // moved more than d: no selection, but a is dragged
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(editor->currentDragImage(), a);
    EXPECT_EQ(pos(a), QPointF(208, 500));

    layer().setChildIndex(a, 0);
    tap({208, 500}); // a tap on the selected sticker's picture changes nothing
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(editor->currentDragImage(), a);
    EXPECT_EQ(layer().getChildIndex(a), 0);
}

TEST_F(Stickers, WhatUnselectsAndWhatDoesNot) {
    DragContainer* s = addSticker();
    tap({360, 60}); // the header
    EXPECT_TRUE(s->isSelected());
    tap({30, 1200}); // the screen background below the photo
    EXPECT_TRUE(s->isSelected());

    drag(onPhoto(), onPhoto() + QPointF(7, 7));
    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(editor->currentDragImage(), nullptr);

    tap({360, 605});
    ASSERT_TRUE(s->isSelected());
    drag(onPhoto(), onPhoto() + QPointF(8, 0)); // not a tap: stays selected
    EXPECT_TRUE(s->isSelected());

    // A bus "ERROR", a failure or a success notice, unselects.
    vorlix::EventAbstract error(vorlix::EventAbstract::ERROR, std::make_shared<vorlix::VOError>());
    context.eventDispatcher().dispatchEvent(error);
    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(editor->currentDragImage(), nullptr);

    // So does opening the tool bar's category list.
    tap({360, 605});
    ASSERT_TRUE(s->isSelected());
    editor->topPanel()->buttonCategories()->openList();
    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(editor->currentDragImage(), nullptr);
    editor->topPanel()->buttonCategories()->closeList();
}

TEST_F(Stickers, TurnedFortyFiveDegreesTheRectangleIsItsAxisAlignedBounds) {
    DragContainer* s = addSticker({200, 100});
    s->rotate(std::numbers::pi / 4);
    const double side = (144 + 72) * std::cos(std::numbers::pi / 4);
    const QRectF r = rectangleOf(s);
    EXPECT_NEAR(r.width(), side, 1e-9);
    EXPECT_NEAR(r.height(), side, 1e-9);
    EXPECT_EQ(r.topLeft(), QPointF(-std::trunc(side / 2), -std::trunc(side / 2)));
    EXPECT_EQ(s->buttonClose()->bounds(s).topLeft(), QPointF(r.x() + side, r.y()));
    EXPECT_EQ(s->buttonClose()->width(), 36); // keeps its size

    // A tap on the rectangle's corner, outside the turned picture, unselects.
    const QPointF corner = s->localToGlobal(r.topLeft() + QPointF(4, 4));
    ASSERT_NE(dynamic_cast<display::Quad*>(stage().hitTest(corner)), nullptr);
    tap(corner);
    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(editor->currentDragImage(), nullptr);
}

// A 99 × 77 picture fits to 144 × 112; turned, its bounds are whole but for rounding error
// (111.99999999999999 after half a turn), and the rectangle and the button stay on whole pixels.
TEST_F(Stickers, TurnsKeepTheRectangleAndButtonOnTheirWholePixels) {
    DragContainer* s = addSticker({99, 77});
    const QPointF upright(-72, -56), across(-56, -72);
    const struct {
        double turn;
        QPointF corner;
    } steps[] = {{0, upright},
                 {std::numbers::pi, upright},
                 {std::numbers::pi / 2, across},
                 {-std::numbers::pi / 2, upright},
                 {std::numbers::pi / 2, across},
                 {std::numbers::pi / 2, upright}};
    for (const auto& step : steps) {
        s->rotate(step.turn);
        SCOPED_TRACE(s->image()->rotation());
        const QRectF r = rectangleOf(s);
        EXPECT_EQ(r.topLeft(), step.corner);
        EXPECT_EQ(s->buttonClose()->bounds(s).topLeft(), QPointF(-step.corner.x(), step.corner.y()));
    }
}

TEST_F(Stickers, DeleteButtonRemovesTheStickerAndLeavesNoneCurrent) {
    DragContainer* kept = addSticker();
    kept->setPosition(200, 500);
    DragContainer* doomed = addSticker();
    display::WeakRef<DragContainer> ref(doomed);
    tap(doomed->buttonClose());
    EXPECT_FALSE(ref);
    EXPECT_EQ(layer().numChildren(), 1);
    EXPECT_EQ(layer().getChildAt(0), kept);
    EXPECT_EQ(editor->currentDragImage(), nullptr);
    EXPECT_FALSE(kept->isSelected());

    // Touches go on working.
    tap({200, 500});
    EXPECT_EQ(editor->currentDragImage(), kept);
}

TEST_F(Stickers, OneFingerDragsTheCurrentStickerFromAnywhereLeftOfTheDrawersList) {
    DragContainer* s = addSticker();
    press(onPhoto());
    move(onPhoto() + QPointF(30, -40));
    move(onPhoto() + QPointF(50, -40));
    release(onPhoto() + QPointF(50, -40));
    EXPECT_EQ(pos(s), QPointF(410, 565));

    // Closed drawer: the bound is the stage's right edge.
    vorlix::ItemsList* drawer = editor->itemsList();
    ASSERT_EQ(drawer->x() + drawer->buttonWidth(), W);
    drag({700, 300}, {710, 310});
    EXPECT_EQ(pos(s), QPointF(420, 575));

    drawer->show();
    frame(500);
    const double bound = std::trunc(drawer->x() + drawer->buttonWidth());
    ASSERT_LT(bound, W - 100);
    press({bound + 20, 300});
    move({bound + 40, 320}); // over the open drawer's list
    release({bound + 40, 320});
    EXPECT_EQ(pos(s), QPointF(420, 575));
    drag({bound - 20, 300}, {bound - 1, 310});
    EXPECT_EQ(pos(s), QPointF(439, 585));

    // With no current sticker nothing moves.
    tap(onPhoto());
    ASSERT_EQ(editor->currentDragImage(), nullptr);
    drag({300, 300}, {350, 350});
    EXPECT_EQ(pos(s), QPointF(439, 585));
}

TEST_F(Stickers, TwoFingersTurnAndScaleAboutTheCentreAndOtherCountsDoNothing) {
    DragContainer* s = addSticker({200, 100});
    twoFinger(display::TouchPhase::Began, {400, 300}, {300, 300});
    twoFinger(display::TouchPhase::Moved, {350, 350}, {350, 250}); // a quarter turn about their midpoint
    EXPECT_NEAR(s->image()->rotation(), std::numbers::pi / 2, 1e-12);
    twoFinger(display::TouchPhase::Moved, {350, 450}, {350, 250}); // the distance doubled
    EXPECT_NEAR(s->image()->scaleX(), 2 * 0.72, 1e-12);
    EXPECT_EQ(pos(s), QPointF(360, 605));
    const QRectF turned = s->image()->bounds(s);
    EXPECT_NEAR(turned.width(), 144, 1e-9);
    EXPECT_NEAR(turned.height(), 288, 1e-9);
    EXPECT_NEAR(turned.center().x(), 0, 1e-9);
    EXPECT_NEAR(rectangleOf(s).height(), 288, 1e-9);

    // Of two fingers down, one moving alone drags.
    touch(2, display::TouchPhase::Moved, {360, 260});
    EXPECT_EQ(pos(s), QPointF(370, 615));
    twoFinger(display::TouchPhase::Ended, {350, 450}, {360, 260});

    // Three moving fingers change nothing, nor does a step from two fingers on one point.
    const auto before = std::make_tuple(pos(s), s->image()->rotation(), s->image()->scaleX());
    touch({{1, display::TouchPhase::Began, {100, 300}},
           {2, display::TouchPhase::Began, {200, 300}},
           {3, display::TouchPhase::Began, {300, 300}}});
    touch({{1, display::TouchPhase::Moved, {110, 350}},
           {2, display::TouchPhase::Moved, {250, 320}},
           {3, display::TouchPhase::Moved, {330, 400}}});
    touch({{1, display::TouchPhase::Ended, {110, 350}},
           {2, display::TouchPhase::Ended, {250, 320}},
           {3, display::TouchPhase::Ended, {330, 400}}});
    twoFinger(display::TouchPhase::Began, {300, 300}, {300, 300});
    twoFinger(display::TouchPhase::Moved, {300, 350}, {300, 250});
    twoFinger(display::TouchPhase::Ended, {300, 350}, {300, 250});
    EXPECT_EQ(std::make_tuple(pos(s), s->image()->rotation(), s->image()->scaleX()), before);
}
