/*
 * Renders the edited card through the save and share buttons, then leaves the editor in several
 * ways, checking pixels, the events heard and what stays behind. A case starts from the settled
 * photo, acts by taps or dispatched events, and reads two logs filled side by side: recorder.heard
 * names the events, and cards holds at the same index what each carried. The setup's GET_IMAGE is
 * already in both, so a test that counts only its own events clears them first.
 */
#include "EditorFixture.h"

#include "EventAbstract.h"
#include "services/chooseImage/VOSaveImage.h"
#include "ui/PickerList.h"
#include "views/components/topPanel/EventTopPanel.h"

using namespace editortest;
using vorlix::DragContainer;

namespace {

// A stage point becomes a card pixel by subtracting the photo's corner (14, 350). A sticker
// centred at (706, 605) is thus centred at (692, 255), on the card's right edge.
class Card : public EditorFixture {
protected:
    // A blue 692 × 692 photo from (14, 350) to (706, 1042), its centre at (360, 696).
    void SetUp() override { placeSettledPhoto({500, 500}, Qt::blue); }
    static QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
};

} // namespace

TEST_F(Card, RenderCutsAtThePhotoShowsTheWatermarkAndNoSelection) {
    DragContainer* s = addSticker({100, 100}); // 144 × 144, selected
    s->setPosition(706, 605);                  // half off the photo's right edge
    ASSERT_TRUE(s->isSelected());

    tap(editor->buttonSave());
    EXPECT_EQ(recorder.heard, (QStringList{EMV::GET_IMAGE, EMV::REFRESH_IMAGE, EMV::SAVE_IMAGE}));
    ASSERT_EQ(cards.size(), 3u);
    ASSERT_TRUE(cards[2]);
    EXPECT_EQ(cards[1], cards[2]); // the same card refreshed and saved
    const QImage card = cards[2]->image();
    EXPECT_EQ(card, model->savedImage());
    ASSERT_EQ(card.size(), QSize(692, 692));
    EXPECT_TRUE(card.hasAlphaChannel());

    // The sticker's left half, pure: no selection rectangle over it; then the photo.
    EXPECT_EQ(at(card, 691, 255), STICKER_COLOR);
    // The sticker covers x 620 to 764 and y 183 to 327 of the card, which ends at 692, so 691 and
    // 630 lie on it and 600 on the bare photo.
    EXPECT_EQ(at(card, 630, 220), STICKER_COLOR);
    EXPECT_EQ(at(card, 600, 255), QColor(Qt::blue));
    EXPECT_EQ(at(card, 400, 400), QColor(Qt::blue));
    // The watermark at alpha 0.7 over the photo, its right and bottom edges 0.2 of its size inside:
    // 112 × 56 from (557.6, 624.8) on the card.
    const QColor mark = at(card, 610, 650);
    // 0.7 × 255 = 178.5 of the mark's green, with 0.3 × 255 = 76.5 of the photo's blue showing
    // through; the tolerance covers rounding.
    EXPECT_NEAR(mark.green(), 178, 2);
    EXPECT_NEAR(mark.blue(), 77, 2);
    // The mark ends at 557.6 + 112 = 669.6 and 624.8 + 56 = 680.8, so x 680 and y 690 are just
    // past it.
    EXPECT_EQ(at(card, 680, 650), QColor(Qt::blue));
    EXPECT_EQ(at(card, 610, 690), QColor(Qt::blue));
    for (int y = 0; y < card.height(); y += 4)
        for (int x = 0; x < card.width(); x += 4)
            ASSERT_NE(at(card, x, y), CLOSE_COLOR) << x << "," << y;

    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(editor->currentDragImage(), nullptr);
    EXPECT_FALSE(editor->watermarkIcon()->visible()); // never on the screen
    const QImage screen = starter().grabFrame();
    ASSERT_EQ(screen.size(), QSize(W, H));
    // Screen (611, 1000) is card (597, 650), inside the mark's area there; plain blue here shows
    // that the mark went only into the render.
    EXPECT_EQ(screen.pixelColor(611, 1000), QColor(Qt::blue));
}

TEST_F(Card, TwoRendersReuseOneCardHolderAndTheModelKeepsTheLast) {
    tap(editor->buttonSave());
    const auto first = cards.back();
    ASSERT_TRUE(first);
    // Taken by value because the next render changes the image in the same holder, which would
    // leave nothing to compare with.
    const QImage firstCard = first->image();

    addSticker({100, 100});
    recorder.clear();
    cards.clear();
    tap(editor->topPanel()->buttonShare());
    EXPECT_EQ(recorder.heard, (QStringList{EMV::REFRESH_IMAGE, EMV::SHARE}));
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0], first);   // one holder for every render
    EXPECT_EQ(cards[1], nullptr); // "SHARE" carries nothing
    EXPECT_NE(first->image(), firstCard);
    EXPECT_EQ(model->savedImage(), first->image());
}

TEST_F(Card, BackAndRemoveClearTheCardAndCloseTheDrawer) {
    for (bool viaToolBar : {false, true}) {
        SCOPED_TRACE(viaToolBar ? "tool bar remove" : "back button");
        if (viaToolBar) {
            // The first pass cleared the photo and left the drawer untouchable, so the second pass
            // restores both.
            placeSettledPhoto();
            ASSERT_NE(editor->displayImage(), nullptr);
            editor->itemsList()->setTouchable(true);
        }
        addSticker();
        addSticker();
        vorlix::ItemsList* drawer = editor->itemsList();
        drawer->show();
        frame(500);
        const double closedX = W - drawer->buttonWidth();
        ASSERT_LT(drawer->x(), closedX);
        recorder.clear();

        tap(viaToolBar ? static_cast<display::DisplayObject*>(editor->topPanel()->buttonRemoveImage())
                       : editor->buttonBack());
        EXPECT_EQ(recorder.heard, QStringList{EMV::BACK});
        EXPECT_EQ(layer().numChildren(), 0);
        EXPECT_EQ(editor->currentDragImage(), nullptr);
        EXPECT_EQ(editor->displayImage(), nullptr);
        EXPECT_FALSE(card().contains(editor->watermarkIcon()));
        EXPECT_TRUE(editor->image().isNull());
        EXPECT_FALSE(drawer->touchable());
        frame(500);
        EXPECT_EQ(drawer->x(), closedX);
    }
}

TEST_F(Card, BackKeyClosesTheCategoryListAndTheEditorStays) {
    ui::PickerList* picker = editor->topPanel()->buttonCategories();
    picker->openList();
    ASSERT_TRUE(picker->isOpen());
    vorlix::EventAbstract back(vorlix::EventAbstract::RETURN_BUTTON_PRESSED);
    context.eventDispatcher().dispatchEvent(back);
    EXPECT_FALSE(picker->isOpen());
    context.eventDispatcher().dispatchEvent(back); // closed: nothing changes
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(recorder.heard, QStringList{EMV::GET_IMAGE});
    EXPECT_NE(editor->displayImage(), nullptr);
}

TEST_F(Card, DrawerShowsTheFirstCategoryThenTheChosenOne) {
    const auto& categories = vorlix::Constants::CATEGORIES;
    ASSERT_GE(categories.size(), 2u);
    const auto names = [this] {
        QStringList out;
        for (const auto& item : editor->itemsList()->items())
            out << item->name();
        return out;
    };
    const auto expected = [](const std::shared_ptr<vorlix::VOCategories>& c) {
        QStringList out;
        for (const auto& entry : c->textureNames())
            out << entry.name;
        return out;
    };
    EXPECT_EQ(names(), expected(categories[0]));
    vorlix::EventTopPanel chosen(vorlix::EventTopPanel::CATEGORY_CHANGED, categories[1]);
    editor->topPanel()->dispatchEvent(chosen);
    EXPECT_EQ(names(), expected(categories[1]));
    // An event without a category must leave the drawer's items as they were.
    vorlix::EventTopPanel none(vorlix::EventTopPanel::CATEGORY_CHANGED);
    editor->topPanel()->dispatchEvent(none);
    EXPECT_EQ(names(), expected(categories[1]));
}

TEST_F(Card, DisposedEditorStopsListeningAndReleasesThePhoto) {
    addSticker();
    display::WeakRef<display::Image> photo(editor->displayImage());
    // Removal destroys the editor and its photo, so the fixture's pointer is cleared too. The
    // touches and the long frame that follow would reach any listener or animation left running.
    editor->removeFromParent();
    editor = nullptr;
    EXPECT_FALSE(photo);
    tap({100, 1000});
    drag({300, 300}, {350, 350});
    frame(1000);
}
