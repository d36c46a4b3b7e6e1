/*
 * Drives a TopPanel under a parent sprite and checks its layout, the events it sends and its
 * category list. The constructor registers button skins of known size; makePanel then adds a
 * panel, subscribes record() to its five event types and runs a frame. Tests tap buttons and
 * compare what record() has pushed into types and categories, while the Host's counter shows the
 * unselect requests. A test that reads host has to call makePanel first.
 */
#include "EditorPartsFixture.h"

#include "common/Constants.h"
#include "display/Quad.h"
#include "ui/Button.h"
#include "ui/List.h"
#include "ui/PickerList.h"
#include "views/components/topPanel/EventTopPanel.h"
#include "views/components/topPanel/ISelectionOwner.h"
#include "views/components/topPanel/TopPanel.h"

#include <QHash>

using namespace vorlix;
using editorparts::EditorPartsFixture;

namespace {

// Stands in for the editor: it counts the requests to unselect its stickers.
class Host : public display::Sprite, public ISelectionOwner {
public:
    void clearSelectedItem() override { ++clears; }
    int clears = 0;
};

// W = 540: pad = trunc(W × 0.02) = 10.
class TopPanelTest : public EditorPartsFixture {
protected:
    TopPanelTest() {
        // Buttons of different widths, so the spacing shows; all 40 tall.
        const QHash<QString, double> widths{{Constants::BUTTON_SHARE, 40},
                                            {Constants::BUTTON_ROTATE_LEFT, 30},
                                            {Constants::BUTTON_ROTATE_RIGHT, 50},
                                            {Constants::BUTTON_CLOSE, 44}};
        for (auto it = widths.begin(); it != widths.end(); ++it) {
            // Copied out of the iterator because the initializer keeps it by value and runs later,
            // when a button with this style name gets its skin.
            const double width = it.value();
            theme.setInitializerForClass<ui::Button>(
                [width](ui::Button& b) { b.setDefaultSkin(std::make_unique<display::Quad>(width, 40)); },
                it.key());
        }
        theme.setInitializerForClass<ui::Button>(
            [](ui::Button& b) {
                b.setDefaultSkin(std::make_unique<display::Quad>(60, 30));
                // Paddings and a label format make this button's width follow its text; the
                // category test relies on the width changing with the label.
                b.setPaddings(0, 10, 0, 10);
                b.setLabelFormat(ui::TextFormat(QString(), 20));
            },
            Constants::BUTTON_CATEGORIES);
    }

    // Without a parent the panel goes under a new Host. With a parent that is no Host the cast
    // leaves host null, so such a test must not read host->clears. Listeners are attached before
    // the first frame, so an event sent while the panel initialises would be recorded too.
    TopPanel* makePanel(display::Sprite* parent = nullptr) {
        if (!parent) parent = root().addChild(std::make_unique<Host>());
        host = dynamic_cast<Host*>(parent);
        TopPanel* panel = parent->addChild(std::make_unique<TopPanel>());
        panel->setWidth(540);
        panel->setY(96);
        for (const QString& type :
             {EventTopPanel::ROTATE_LEFT, EventTopPanel::ROTATE_RIGHT, EventTopPanel::REMOVE_IMAGE,
              EventTopPanel::SHARE, EventTopPanel::CATEGORY_CHANGED})
            listeners += panel->on<EventTopPanel>(type, [this](EventTopPanel& e) { record(e); });
        frame();
        return panel;
    }

    void record(EventTopPanel& e) {
        // Both vectors grow together: categories[i] is the payload of types[i], and null where the
        // event carried none.
        types.push_back(e.type());
        categories.push_back(e.payload<std::shared_ptr<VOCategories>>());
    }

    void openCategoryList(TopPanel* panel) {
        tap(panel->buttonCategories()->button());
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(panel->buttonCategories()->isOpen());
    }

    Host* host = nullptr;
    std::vector<QString> types;
    std::vector<std::shared_ptr<VOCategories>> categories;
    // Declared last and so destroyed first, while the vectors that its callbacks write to still
    // exist.
    runtime::Lifetime listeners;
};

TEST_F(TopPanelTest, StartsOnTheFirstCategoryWithoutANotice) {
    TopPanel* panel = makePanel();
    // A second frame, so that a notice sent one frame late would also show up in types.
    frame();
    ui::PickerList* picker = panel->buttonCategories();
    EXPECT_EQ(picker->selectedIndex(), 0);
    EXPECT_EQ(picker->button()->label(), "new year");
    EXPECT_EQ(picker->button()->styleName(), Constants::BUTTON_CATEGORIES);
    EXPECT_EQ(picker->dataProvider()->length(), 13);
    EXPECT_TRUE(types.empty());
}

TEST_F(TopPanelTest, LaysOutItsButtonsFromTheLeftAndThePickerAtTheRightEnd) {
    TopPanel* panel = makePanel();
    EXPECT_EQ(panel->height(), 55); // trunc(40 + 1.5 × 10)
    struct Case {
        ui::Button* button;
        QString style;
        double x;
    };
    // Two pads lead, then x grows by width plus one pad: 20 + 40 + 10 = 70, 70 + 30 + 10 = 110,
    // 110 + 50 + 10 = 170.
    for (const Case& c : {Case{panel->buttonShare(), Constants::BUTTON_SHARE, 20},
                          Case{panel->buttonRotateLeft(), Constants::BUTTON_ROTATE_LEFT, 70},
                          Case{panel->buttonRotateRight(), Constants::BUTTON_ROTATE_RIGHT, 110},
                          Case{panel->buttonRemoveImage(), Constants::BUTTON_CLOSE, 170}}) {
        SCOPED_TRACE(c.style.toStdString());
        EXPECT_EQ(c.button->styleName(), c.style);
        EXPECT_EQ(c.button->x(), c.x);
        EXPECT_EQ(c.button->y(), 10);
        EXPECT_TRUE(c.button->label().isEmpty());
    }
    ui::PickerList* picker = panel->buttonCategories();
    // The picker button's skin is only 30 tall, so a height of 40 has to come from the panel.
    EXPECT_EQ(picker->height(), 40); // the share button's width
    EXPECT_EQ(picker->y(), 10);
    EXPECT_GT(picker->width(), 0);
    EXPECT_EQ(picker->x(), std::trunc(540 - picker->width() - 10));
}

TEST_F(TopPanelTest, EachButtonSendsItsType) {
    TopPanel* panel = makePanel();
    tap(panel->buttonShare());
    tap(panel->buttonRotateLeft());
    tap(panel->buttonRotateRight());
    tap(panel->buttonRemoveImage());
    EXPECT_EQ(types, (std::vector<QString>{"SHARE", "ROTATE_LEFT", "ROTATE_RIGHT", "REMOVE_IMAGE"}));
    // The four plain buttons send no category, which record() stores as null.
    for (const auto& category : categories)
        EXPECT_EQ(category, nullptr);
    EXPECT_TRUE(panel->touchable());
}

TEST_F(TopPanelTest, ChoosingACategorySendsItOnceAndKeepsThePickerAtTheRightEnd) {
    TopPanel* panel = makePanel();
    ui::PickerList* picker = panel->buttonCategories();
    const double widthBefore = picker->width();
    double xWhenSent = -1;
    auto atSend = panel->addEventListener(EventTopPanel::CATEGORY_CHANGED,
                                          [&](runtime::Event&) { xWhenSent = picker->x(); });

    // 12 is the last of the 13 entries and 3 lies near the start, so the list is scrolled before
    // the tap in both rounds.
    for (int index : {12, 3}) {
        SCOPED_TRACE(index);
        openCategoryList(panel);
        ui::List* list = picker->list();
        list->scrollToIndex(index);
        list->validate();
        ASSERT_NE(list->itemRendererAt(index), nullptr);
        tap(list->itemRendererAt(index));
        EXPECT_FALSE(picker->isOpen());
        const std::shared_ptr<VOCategories>& chosen = Constants::CATEGORIES[static_cast<size_t>(index)];
        // Stops the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(types.empty());
        EXPECT_EQ(types.back(), "CATEGORY_CHANGED");
        // Compares shared pointers: the event must carry the very object from the constants, not
        // an equal copy.
        EXPECT_EQ(categories.back(), chosen);
        EXPECT_EQ(picker->button()->label(), chosen->title());
        // The picker's width is read after the choice, its x was noted during the event. They
        // agree only if the picker had already moved for its new label when the event went out.
        EXPECT_EQ(xWhenSent, std::trunc(540 - picker->width() - 10));
        if (index == 12) {
            EXPECT_NE(picker->width(), widthBefore); // "accessories" is wider than "new year"
        }
    }
    EXPECT_EQ(types.size(), 2u);
    // One request per opening; choosing an entry adds none.
    EXPECT_EQ(host->clears, 2);
}

TEST_F(TopPanelTest, OpeningTheListUnselectsTheHostsStickersOnly) {
    TopPanel* panel = makePanel();
    openCategoryList(panel);
    EXPECT_EQ(host->clears, 1);
    panel->closeCallout(); // closed without a choice
    EXPECT_FALSE(panel->buttonCategories()->isOpen());
    EXPECT_TRUE(types.empty());
    EXPECT_EQ(host->clears, 1);

    // A parent that is no selection owner is not called.
    TopPanel* plain = makePanel(root().addChild(std::make_unique<display::Sprite>()));
    openCategoryList(plain);
    EXPECT_TRUE(plain->buttonCategories()->isOpen());
}

TEST_F(TopPanelTest, CloseCalloutClosesAnOpenListAndOtherwiseChangesNothing) {
    TopPanel unborn;
    unborn.closeCallout(); // before initialisation

    TopPanel* panel = makePanel();
    panel->closeCallout();
    EXPECT_FALSE(panel->buttonCategories()->isOpen());
    EXPECT_EQ(panel->buttonCategories()->selectedIndex(), 0);
    openCategoryList(panel);
    panel->closeCallout();
    EXPECT_FALSE(panel->buttonCategories()->isOpen());
    EXPECT_EQ(panel->buttonCategories()->selectedIndex(), 0);
    EXPECT_TRUE(types.empty());
}

} // namespace
