/*
 * Drives the sticker drawer with touches and a manual clock, checking its layout, its slide, the
 * cells of its list and the events they send. makeDrawer builds a themed drawer on the stage and
 * gathers each SELECTED_IMAGE payload in selected; openDrawer then taps the handle and waits out
 * the slide, which a test must do before touching a cell. Size and data changes are followed by
 * frame() before the result is read, while frame(ms) moves the slide on. Expected numbers are
 * worked out by hand from the 540 × 960 stage.
 */
#include "EditorPartsFixture.h"

#include "display/Events.h"
#include "ui/Button.h"
#include "ui/List.h"
#include "views/components/itemsList/EventItemsList.h"
#include "views/components/itemsList/ItemRendererImageList.h"
#include "views/components/itemsList/ItemsList.h"

#include <cmath>
#include <optional>

using namespace vorlix;
using editorparts::EditorPartsFixture;

namespace {

// 540 × 960: handle 27 × 96, p 13; a drawer 119 wide has a list 79 wide at x 35.
constexpr double kDrawerWidth = 119; // round(W × 0.22)
// The drawer's top edge. Handle positions are relative to the drawer, so this shift does not enter
// them.
constexpr double kDrawerY = 150;
// The handle is centred on this height: 700 / 2 − 48 = 302, and 252 after a change to 600.
constexpr double kDrawerHeight = 700;
// 540 − 27 = 513: only the handle is left on the stage.
constexpr double kClosedX = 513; // S − handle width
// 540 − (27 + 79 + 13) = 421, which puts the right edge of the 119 wide drawer exactly on the
// stage's edge.
constexpr double kOpenX = 421;   // S − (handle + list + p)

// Members declared here are built before the constructor's body runs, so highlight is ready when
// the theme callback captures this.
class ItemsListTest : public EditorPartsFixture {
protected:
    // The callback is registered before a test makes a drawer, so the cells find it when they are
    // styled. The inner rectangle leaves a border of 2 on each side of the 8 × 8 texture.
    ItemsListTest() {
        theme.setInitializerForClass<ItemRendererImageList>([this](ItemRendererImageList& cell) {
            cell.background({highlight, QRect(2, 2, 4, 4)});
        });
    }

    // A drawer themed as the app does, with stickers "s_01".."s_03" in the first atlas and "s_01", "t_01"
    // (different sizes) in the second; "s_02" is 8 × 8, small, and "s_03" 300 × 150, large.
    ItemsList* makeDrawer(bool withAtlases = true, std::vector<StickerEntry> entries = {{"s_01"}, {"s_02"}}) {
        auto drawer = std::make_unique<ItemsList>();
        drawer->collapseOpen(display::Texture(support::solidImage({10, 30}, Qt::red)));
        drawer->collapseClose(display::Texture(support::solidImage({20, 60}, Qt::red)));
        drawer->backgroundSkin({display::Texture(support::solidImage({8, 8}, Qt::red)), QRect(2, 2, 4, 4)});
        if (withAtlases) {
            // The atlases go in before the entries, since entries given to a drawer without
            // atlases build no items.
            drawer->icons(atlas1);
            drawer->icons2(atlas2);
        }
        // Given before the drawer joins the stage, so every test also relies on early entries
        // being kept until the list exists.
        drawer->dataProvider(entries);
        ItemsList* raw = root().addChild(std::move(drawer));
        raw->setWidth(kDrawerWidth);
        raw->setHeight(kDrawerHeight);
        raw->setY(kDrawerY);
        // The member holds one subscription, that of the drawer made last; selected itself is not
        // cleared between drawers.
        selections = raw->on<EventItemsList>(EventItemsList::SELECTED_IMAGE, [this](EventItemsList& e) {
            selected.push_back(e.payload<std::shared_ptr<VOImageList>>());
        });
        // Lays the drawer out with the sizes just set, so that the caller can read positions and
        // tap the handle.
        frame();
        return raw;
    }

    QPointF handleCentre(const ItemsList* drawer) { return centreOf(drawer->buttonShow()); }

    // Returns void because ASSERT_EQ needs it. A failure here leaves only this helper, not the
    // test that called it.
    void openDrawer(ItemsList* drawer) {
        tap(handleCentre(drawer));
        frame(500);
        ASSERT_EQ(drawer->x(), kOpenX);
    }

    // Gives null when the index has no cell or the cell is of another type, so tests assert the
    // result before using it.
    ItemRendererImageList* cell(const ItemsList* drawer, int index) {
        return dynamic_cast<ItemRendererImageList*>(drawer->list()->itemRendererAt(index));
    }

    display::Texture highlight{support::solidImage({8, 8}, Qt::yellow)};
    display::TextureAtlas atlas1 =
        editorparts::makeAtlas({{"s_01", {40, 20}}, {"s_02", {8, 8}}, {"s_03", {300, 150}}});
    // "s_01" is in both atlases but turned from 40 × 20 to 20 × 40, so comparing its texture tells
    // which atlas was used.
    display::TextureAtlas atlas2 = editorparts::makeAtlas({{"s_01", {20, 40}}, {"t_01", {30, 30}}});
    std::vector<std::shared_ptr<VOImageList>> selected;
    // Declared after selected, so it is destroyed before the vector its listener fills.
    runtime::Subscription selections;
};

TEST_F(ItemsListTest, StartsClosedWithOnlyTheHandleOnScreen) {
    ItemsList* drawer = makeDrawer();
    ui::Button* handle = drawer->buttonShow();
    EXPECT_EQ(handle->width(), 27);  // trunc(W × 0.05)
    EXPECT_EQ(handle->height(), 96); // trunc(H × 0.1)
    EXPECT_EQ(drawer->buttonWidth(), 27);
    EXPECT_EQ(handle->x(), 0);
    EXPECT_EQ(handle->y(), 302); // trunc(h / 2 − 48)
    EXPECT_EQ(drawer->x(), kClosedX);
    EXPECT_EQ(drawer->x() + handle->width(), stage().stageWidth());
    EXPECT_TRUE(drawer->iconOpen()->visible());
    EXPECT_FALSE(drawer->iconClose()->visible());
    EXPECT_FALSE(drawer->isMoving());

    EXPECT_EQ(drawer->padding(), 13);
    EXPECT_EQ(drawer->background()->x(), 27);
    // The background takes what the handle leaves, 119 − 27 = 92, and the list takes that less the
    // padding, 92 − 13 = 79.
    EXPECT_EQ(drawer->background()->width(), 92);
    EXPECT_EQ(drawer->background()->height(), kDrawerHeight);
    EXPECT_EQ(drawer->list()->width(), 79);
    EXPECT_EQ(drawer->list()->height(), kDrawerHeight);
    EXPECT_EQ(drawer->list()->x(), 35); // trunc(119 − 79 − 13 / 3)

    // Arrows: 10 × 30 fitted into 10 × 32, centred on the handle.
    for (display::Image* arrow : {drawer->iconOpen(), drawer->iconClose()}) {
        // The 20 × 60 close arrow has the same 1 : 3 shape as the open one, so both come out
        // alike. Their place is trunc((27 − 10) / 2) = 8 and 302 + (96 − 30) / 2 = 335.
        EXPECT_NEAR(arrow->width(), 10, 1e-9);
        EXPECT_NEAR(arrow->height(), 30, 1e-9);
        EXPECT_EQ(arrow->x(), 8);
        EXPECT_EQ(arrow->y(), 335);
        EXPECT_FALSE(arrow->touchable());
    }
    // Children from the bottom: background, list, handle, open arrow, close arrow.
    ASSERT_EQ(drawer->numChildren(), 5);
    EXPECT_EQ(drawer->getChildAt(0), drawer->background());
    EXPECT_EQ(drawer->getChildAt(1), drawer->list());
    EXPECT_EQ(drawer->getChildAt(2), handle);
    EXPECT_EQ(drawer->getChildAt(3), drawer->iconOpen());
    EXPECT_EQ(drawer->getChildAt(4), drawer->iconClose());
    // The arrows let a touch through to the handle.
    EXPECT_EQ(stage().hitTest(centreOf(drawer->iconOpen())), handle);
}

TEST_F(ItemsListTest, TapOnTheHandleOpensAndClosesInHalfASecond) {
    ItemsList* drawer = makeDrawer();
    tap(handleCentre(drawer));
    EXPECT_TRUE(drawer->isMoving());
    EXPECT_TRUE(drawer->iconClose()->visible());
    EXPECT_FALSE(drawer->iconOpen()->visible());
    EXPECT_FALSE(drawer->buttonShow()->isEnabled());
    EXPECT_FALSE(drawer->buttonShow()->touchable());
    frame(250);
    EXPECT_GT(drawer->x(), kOpenX);
    EXPECT_LT(drawer->x(), kClosedX);
    EXPECT_EQ(drawer->buttonShow()->currentState(), ui::ButtonState::Disabled);
    // 250 + 249 = 499 ms: one short of the end, so the next single millisecond pins the slide at
    // exactly 500.
    frame(249);
    EXPECT_GT(drawer->x(), kOpenX);
    frame(1);
    EXPECT_EQ(drawer->x(), kOpenX);
    EXPECT_EQ(drawer->x() + drawer->width(), stage().stageWidth());
    EXPECT_FALSE(drawer->isMoving());
    EXPECT_TRUE(drawer->buttonShow()->isEnabled());
    EXPECT_TRUE(drawer->buttonShow()->touchable());
    EXPECT_TRUE(drawer->iconClose()->visible());

    tap(handleCentre(drawer));
    EXPECT_FALSE(drawer->iconClose()->visible());
    EXPECT_TRUE(drawer->iconOpen()->visible());
    frame(499);
    EXPECT_LT(drawer->x(), kClosedX);
    frame(1);
    EXPECT_EQ(drawer->x(), kClosedX);
    EXPECT_FALSE(drawer->isMoving());
}

TEST_F(ItemsListTest, AMovingTouchTogglesAtItsFirstMoveAndIsIgnoredDuringTheSlide) {
    ItemsList* drawer = makeDrawer();
    const QPointF at = handleCentre(drawer);
    press(at);
    EXPECT_FALSE(drawer->isMoving()); // began does nothing
    move(at + QPointF(-5, 0));
    EXPECT_TRUE(drawer->isMoving());
    frame(200);
    // The handle is disabled while the drawer slides, so neither this move nor the lift may start
    // another slide.
    move(at + QPointF(-20, 0)); // during the slide: ignored
    release(at + QPointF(-25, 0));
    EXPECT_TRUE(drawer->iconClose()->visible()); // no second slide began
    frame(300);
    EXPECT_EQ(drawer->x(), kOpenX); // toggled once
    // Another full slide time, in which a toggle held back until now would show.
    frame(500);
    EXPECT_EQ(drawer->x(), kOpenX);
}

TEST_F(ItemsListTest, AMoveAfterTheSlideEndedTogglesBackAndTheLiftOnceMore) {
    ItemsList* drawer = makeDrawer();
    const QPointF at = handleCentre(drawer);
    press(at);
    move(at + QPointF(-2, 0));
    frame(500);
    ASSERT_EQ(drawer->x(), kOpenX);
    // The open drawer's handle spans x 421 to 448, while this point is near 522. The touch still
    // toggles, because it stays with the handle it began on.
    move(at + QPointF(-4, 0)); // the same touch, after the slide
    EXPECT_TRUE(drawer->isMoving());
    frame(500);
    EXPECT_EQ(drawer->x(), kClosedX);
    // The lift counts as well once no slide is running, so this touch toggles three times: open,
    // closed, open.
    release(at);
    frame(500);
    EXPECT_EQ(drawer->x(), kOpenX);
}

TEST_F(ItemsListTest, HideOnAClosedDrawerSlidesWithoutMoving) {
    ItemsList* drawer = makeDrawer();
    drawer->hide();
    EXPECT_TRUE(drawer->iconOpen()->visible());
    // Sampled halfway and at the end, since a slide starting from the open position would show up
    // only on the way.
    frame(250);
    EXPECT_EQ(drawer->x(), kClosedX);
    frame(250);
    EXPECT_EQ(drawer->x(), kClosedX);
}

TEST_F(ItemsListTest, ANewSizeWhileOpenClosesAtOnceAndKeepsTheCloseArrow) {
    ItemsList* drawer = makeDrawer();
    openDrawer(drawer);
    drawer->setHeight(600);
    frame();
    // Reached within one frame instead of a 500 ms slide. The new layout moves the drawer but
    // leaves the arrows alone, so they still show the open state.
    EXPECT_EQ(drawer->x(), kClosedX);
    EXPECT_TRUE(drawer->iconClose()->visible());
    EXPECT_FALSE(drawer->iconOpen()->visible());
    EXPECT_EQ(drawer->buttonShow()->y(), 252);
}

// Only 1 selects the first atlas; 2, 0 and 7 all give the second, so an unknown number falls to
// the second and is not refused.
TEST_F(ItemsListTest, AtlasNumberPicksTheAtlas) {
    struct Case {
        int atlasNum;
        bool second;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{0, true}, Case{7, true}}) {
        SCOPED_TRACE(c.atlasNum);
        ItemsList* drawer = makeDrawer();
        drawer->dataProvider({{"s_01"}}, c.atlasNum);
        ASSERT_EQ(drawer->items().size(), 1u);
        EXPECT_EQ(drawer->items()[0]->name(), "s_01");
        const display::TextureAtlas& atlas = c.second ? atlas2 : atlas1;
        EXPECT_TRUE(drawer->items()[0]->imageTexture() == atlas.getTexture("s_01"));
        // Takes this pass's drawer off the stage before the next one is made in the same place.
        drawer->removeFromParent();
    }
}

TEST_F(ItemsListTest, ANewCategoryShowsInTheOpenDrawerWhichStays) {
    ItemsList* drawer = makeDrawer();
    openDrawer(drawer);
    // "t_01" appears twice on purpose: repeated entries are kept, giving three rows.
    drawer->dataProvider({{"t_01"}, {"s_01"}, {"t_01"}}, 2);
    frame();
    EXPECT_EQ(drawer->x(), kOpenX);
    EXPECT_TRUE(drawer->iconClose()->visible());
    ASSERT_EQ(drawer->list()->dataProvider()->length(), 3);
    ASSERT_NE(cell(drawer, 0), nullptr);
    EXPECT_TRUE(cell(drawer, 0)->image()->texture() == atlas2.getTexture("t_01"));
    EXPECT_TRUE(cell(drawer, 1)->image()->texture() == atlas2.getTexture("s_01"));
    // Twice the slide time, to show that the new entries start no late closing.
    frame(1000);
    EXPECT_EQ(drawer->x(), kOpenX);
}

TEST_F(ItemsListTest, ItemsGivenBeforeInitialisationShowAndNoAtlasesBuildNothing) {
    ItemsList* drawer = makeDrawer();
    EXPECT_EQ(drawer->list()->dataProvider()->length(), 2);
    EXPECT_NE(cell(drawer, 1), nullptr);

    ItemsList* bare = makeDrawer(false);
    EXPECT_TRUE(bare->items().empty());
    EXPECT_EQ(bare->list()->dataProvider()->length(), 0);
    // Entries set after initialisation build nothing either while the atlases are absent.
    bare->dataProvider({{"s_01"}});
    EXPECT_TRUE(bare->items().empty());
}

TEST_F(ItemsListTest, ThumbnailsFillTheirBoxAndCellsAreSquaresOfTheListWidth) {
    ItemsList* drawer = makeDrawer(true, {{"s_01"}, {"s_02"}, {"s_03"}});
    openDrawer(drawer);
    // Cell 79 × 79, c 3, box trunc(79 − 12) = 67, highlight trunc(79 − 6) = 73 at 3.
    struct Case {
        int index;
        double width, height, x, y;
    };
    // The longer side is scaled to 67, so the 8 × 8 picture grows and the 300 × 150 one shrinks. A
    // 2 : 1 picture becomes 67 × 33.5 and sits at y (79 − 33.5) / 2 = 22.75, rounded to 23 and not
    // truncated as in the drawer's layout.
    for (const Case& c : {Case{0, 67, 33.5, 6, 23}, Case{1, 67, 67, 6, 6}, Case{2, 67, 33.5, 6, 23}}) {
        SCOPED_TRACE(c.index);
        ItemRendererImageList* item = cell(drawer, c.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->width(), 79);
        EXPECT_EQ(item->height(), 79);
        EXPECT_EQ(item->padding(), 3);
        EXPECT_NEAR(item->image()->width(), c.width, 1e-9);
        EXPECT_NEAR(item->image()->height(), c.height, 1e-9);
        EXPECT_EQ(item->image()->x(), c.x);
        EXPECT_EQ(item->image()->y(), c.y);
        EXPECT_EQ(item->image()->textureSmoothing(), display::TextureSmoothing::Trilinear);
        ASSERT_NE(item->selectedImage(), nullptr);
        EXPECT_EQ(item->selectedImage()->width(), 73);
        EXPECT_EQ(item->selectedImage()->height(), 73);
        EXPECT_EQ(item->selectedImage()->x(), 3);
        EXPECT_EQ(item->selectedImage()->y(), 3);
        // The highlight exists from the start, transparent and behind the picture; selecting the
        // cell raises its alpha to 1.
        EXPECT_EQ(item->selectedImage()->alpha(), 0);
        EXPECT_EQ(item->getChildIndex(item->selectedImage()), 0);
    }
}

// The event goes out before the cell is marked, so a listener still sees the old selection.
// Tapping a cell that is already selected sends again, with the same shared item each time.
TEST_F(ItemsListTest, EachTapOnACellSendsOneSelectedImageThenSelectsIt) {
    ItemsList* drawer = makeDrawer();
    openDrawer(drawer);
    ItemRendererImageList* first = cell(drawer, 0);
    ASSERT_NE(first, nullptr);
    int bubbledAboveList = 0;
    auto above =
        drawer->addEventListener(display::Events::TRIGGERED, [&](runtime::Event&) { ++bubbledAboveList; });
    std::optional<bool> selectedWhenSent; // at the first tap
    auto order = drawer->addEventListener(EventItemsList::SELECTED_IMAGE, [&](runtime::Event&) {
        // Records the first tap only, as the cell is already selected by the second.
        if (!selectedWhenSent) selectedWhenSent = first->isSelected();
    });
    for (int i = 0; i < 3; ++i)
        tap(first);
    ASSERT_EQ(selected.size(), 3u);
    for (const auto& item : selected)
        EXPECT_EQ(item, drawer->items()[0]);
    // An empty optional does not equal false, so this also fails if the event never came.
    EXPECT_EQ(selectedWhenSent, false);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(first->selectedImage()->alpha(), 1);
    EXPECT_EQ(drawer->list()->selectedIndex(), 0);
    // The cells' own TRIGGERED must stop at the list; listeners on the drawer get SELECTED_IMAGE
    // instead.
    EXPECT_EQ(bubbledAboveList, 0);
    EXPECT_EQ(drawer->x(), kOpenX); // the drawer stays open
}

// Each gesture has its own touch id, and the last pair overlaps: finger 5 lands and lifts while
// finger 4 holds the cell, so only the lift of 4 sends.
TEST_F(ItemsListTest, TouchesThatAreNoTapOnTheCellsPicturesSendNothing) {
    ItemsList* drawer = makeDrawer();
    openDrawer(drawer);
    ItemRendererImageList* first = cell(drawer, 0);
    ItemRendererImageList* second = cell(drawer, 1);
    const QPointF onFirst = centreOf(first);
    const QPointF cellTopLeft = first->localToGlobal({0, 0});

    press(onFirst); // ends outside the drawer
    release({100, 500});
    press(onFirst, 1); // ends on another cell
    release(centreOf(second), 1);
    press({100, 500}, 2); // begins outside, ends on the cell
    release(onFirst, 2);
    // (1, 1) lies outside both the highlight, which starts at 3, and the picture, which starts at
    // 6.
    tap(cellTopLeft + QPointF(1, 1), 3); // the cell's outer margin
    press(onFirst, 4);                   // two fingers on one cell: only the first counts
    press(onFirst + QPointF(5, 5), 5);
    release(onFirst + QPointF(5, 5), 5);
    EXPECT_TRUE(selected.empty());
    release(onFirst, 4);
    EXPECT_EQ(selected.size(), 1u);
    // −1 means the cell follows no touch, so the next press can claim it.
    EXPECT_EQ(first->touchPointID(), -1);
}

TEST_F(ItemsListTest, AStickerWithoutAPictureShowsNoThumbnailAndSendsNothing) {
    ItemsList* drawer = makeDrawer(true, {{"s_01"}, {"missing_01"}});
    openDrawer(drawer);
    ItemRendererImageList* missing = cell(drawer, 1);
    ASSERT_NE(missing, nullptr);
    // Either state passes: no image made yet, or one that is hidden. The null check must come
    // first.
    EXPECT_TRUE(missing->image() == nullptr || !missing->image()->visible());
    tap(missing);
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(missing->isSelected());

    // A reused cell hides the previous sticker's picture.
    drawer->dataProvider({{"missing_01"}});
    frame();
    ItemRendererImageList* reused = cell(drawer, 0);
    ASSERT_NE(reused, nullptr);
    EXPECT_TRUE(reused->image() == nullptr || !reused->image()->visible());
}

// Clearing the data does not clear the view: texture and width stay, but without an item a tap has
// nothing to send. The second call covers going from no item to no item.
TEST_F(ItemsListTest, ACellGivenNoItemKeepsItsPicturesAndSendsNothing) {
    ItemsList* drawer = makeDrawer();
    openDrawer(drawer);
    ItemRendererImageList* first = cell(drawer, 0);
    const display::Texture shown = first->image()->texture();
    const double width = first->image()->width();
    first->setData({});
    first->setData({});
    frame();
    EXPECT_FALSE(first->data().has_value());
    EXPECT_TRUE(first->image()->texture() == shown);
    EXPECT_EQ(first->image()->width(), width);
    tap(first);
    EXPECT_TRUE(selected.empty());
}

} // namespace
