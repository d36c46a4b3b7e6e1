/*
 * Exercises a drop-down picker through simulated taps on the fixture's stage. The shared setup
 * builds a picker over pointers into the fixture's own category list and records the CHANGE, OPEN
 * and CLOSE events in one vector, so a test can check their order as well as their number. A tap
 * on the picker's button puts its list into the window's popup layer, and the tests then leave
 * that state by a row tap, a backdrop tap, closeList() or removal of the picker. Notices
 * accumulate over a test unless it clears them.
 */
#include "UiFixture.h"

#include "display/Events.h"
#include "ui/Button.h"
#include "ui/List.h"
#include "ui/PickerList.h"
#include "ui/PopUpManager.h"

#include <QVariantMap>

namespace {

using uitest::UiFixture;

struct Category {
    QString title;
};

class PickerListTest : public UiFixture {
protected:
    PickerListTest() {
        for (const char* title : {"new year", "hats", "glasses", "faces", "hearts"})
            categories.push_back(Category{QString::fromLatin1(title)});
    }

    // A picker over pointers to the categories, labelled by their title, with index 0 set before listening.
    ui::PickerList* makePicker() {
        // The collection holds addresses of elements in categories, which is filled in the
        // constructor. Adding a category after this call could reallocate that vector and leave
        // the picker with dangling pointers.
        std::vector<const Category*> items;
        for (const Category& c : categories)
            items.push_back(&c);
        auto picker = std::make_unique<ui::PickerList>();
        picker->setDataProvider(ui::ListCollection::from(items));
        // Selected before the listeners below are attached, so this call leaves nothing in notices
        // and tests start from an empty record.
        picker->setSelectedIndex(0);
        picker->setLabelFunction([](const std::any& item) {
            // The pointer form of any_cast yields null on a type mismatch instead of throwing.
            // Both that result and the stored pointer are tested before the title is read, with an
            // empty label as the fallback.
            auto category = std::any_cast<const Category*>(&item);
            return category && *category ? (*category)->title : QString();
        });
        picker->setPosition(20, 20);
        ui::PickerList* raw = add(std::move(picker));
        for (const QString& type : {display::Events::CHANGE, display::Events::OPEN, display::Events::CLOSE})
            life += raw->addEventListener(type, [this, type](runtime::Event&) { notices.push_back(type); });
        return raw;
    }

    // Returns void because ASSERT_TRUE can only be used in a function without a return value.
    void open(ui::PickerList* picker) {
        tap(picker->button());
        ASSERT_TRUE(picker->isOpen());
    }

    std::vector<Category> categories;
    std::vector<QString> notices;
    // Declared after notices, so it is destroyed first, while the vector the listeners write to
    // still exists.
    runtime::Lifetime life;
};

TEST_F(PickerListTest, StartsOnItsFirstItemWithoutNotices) {
    ui::PickerList* picker = makePicker();
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(picker->selectedIndex(), 0);
    // Compares addresses: the selected item is the very pointer put into the collection, not a
    // copy of the category.
    EXPECT_EQ(std::any_cast<const Category*>(picker->selectedItem()), &categories[0]);
    EXPECT_EQ(picker->button()->label(), "new year");
    EXPECT_EQ(picker->width(), picker->button()->width());

    picker->setSelectedIndex(0);
    EXPECT_TRUE(notices.empty()) << "no change, no notice";
    picker->setSelectedIndex(3);
    EXPECT_EQ(notices, std::vector<QString>{display::Events::CHANGE});
}

TEST_F(PickerListTest, TheButtonOpensTheListOverTheScreen) {
    ui::PickerList* picker = makePicker();
    open(picker);
    EXPECT_EQ(notices, std::vector<QString>{display::Events::OPEN});
    ui::PopUpManager& layer = *window.popUps();
    ui::List* list = picker->list();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(layer.isPopUp(list));
    EXPECT_TRUE(layer.isModal(list));
    EXPECT_EQ(list->selectedIndex(), 0);
    // Index 4 is the last of the five categories, so a renderer there means the list has built its
    // rows to the end.
    ASSERT_NE(list->itemRendererAt(4), nullptr);
    // Centred, all five rows within it.
    const QRectF b = list->bounds(&stage());
    // The middle of the 540 by 960 display is (270, 480), with one unit of tolerance.
    EXPECT_NEAR(b.center().x(), 270, 1);
    EXPECT_NEAR(b.center().y(), 480, 1);
    EXPECT_NEAR(list->height(), list->contentHeight(), 0.5);
}

TEST_F(PickerListTest, ARowTapSelectsItClosesTheListAndRelabelsTheButton) {
    ui::PickerList* picker = makePicker();
    open(picker);
    tap(picker->list()->itemRendererAt(2));
    // CHANGE comes before CLOSE: the new selection is announced before the list's closing is.
    const std::vector<QString> expected{display::Events::OPEN, display::Events::CHANGE,
                                        display::Events::CLOSE};
    EXPECT_EQ(notices, expected);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(window.popUps()->numPopUps(), 0);
    EXPECT_EQ(picker->selectedIndex(), 2);
    // The label is read after validate(), which brings the button up to date with the new
    // selection without waiting for a frame.
    picker->validate();
    EXPECT_EQ(picker->button()->label(), "glasses");

    // The selected row again: the list closes, nothing changes.
    notices.clear();
    open(picker);
    EXPECT_EQ(picker->list()->selectedIndex(), 2);
    tap(picker->list()->itemRendererAt(2));
    const std::vector<QString> again{display::Events::OPEN, display::Events::CLOSE};
    EXPECT_EQ(notices, again);
}

TEST_F(PickerListTest, TheBackdropAndCloseListCloseWithoutAChange) {
    ui::PickerList* picker = makePicker();
    open(picker);
    tap({5, 950}); // beside the centred list
    std::vector<QString> expected{display::Events::OPEN, display::Events::CLOSE};
    EXPECT_EQ(notices, expected);
    EXPECT_FALSE(picker->isOpen());

    open(picker);
    picker->closeList();
    // The record was not cleared, so the second round appends to the first and four notices are
    // expected in total.
    expected.insert(expected.end(), {display::Events::OPEN, display::Events::CLOSE});
    EXPECT_EQ(notices, expected);
    EXPECT_EQ(window.popUps()->numPopUps(), 0);
    picker->closeList(); // closed already: nothing
    EXPECT_EQ(notices.size(), 4u);
    EXPECT_EQ(picker->selectedIndex(), 0);
}

TEST_F(PickerListTest, ALabelFieldReadsMapItems) {
    auto picker = std::make_unique<ui::PickerList>();
    picker->setDataProvider(
        ui::ListCollection::from(std::vector<QVariantMap>{{{"title", "first"}}, {{"title", "second"}}}));
    picker->setLabelField(QStringLiteral("title"));
    ui::PickerList* raw = add(std::move(picker));
    // No index was set here: giving the picker a non-empty collection is enough to select item 0.
    EXPECT_EQ(raw->selectedIndex(), 0);
    EXPECT_EQ(raw->button()->label(), "first");
    raw->setDataProvider(std::make_shared<ui::ListCollection>());
    // An empty collection resets the index to -1, and selectedItem() then returns a std::any
    // without a value.
    EXPECT_EQ(raw->selectedIndex(), -1);
    EXPECT_FALSE(raw->selectedItem().has_value());
}

TEST_F(PickerListTest, AnOpenListGoesWithThePicker) {
    ui::PickerList* picker = makePicker();
    open(picker);
    picker->removeFromParent();
    // The list sits in the window's popup layer, so taking the picker off its parent has to close
    // it there too.
    EXPECT_EQ(window.popUps()->numPopUps(), 0);
}

} // namespace
