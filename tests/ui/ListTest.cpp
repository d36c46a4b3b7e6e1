/*
 * Tests the list from its data down to its cells: which rows get a cell, where the cells lie, and
 * how taps, drags, the wheel and new data change scrolling and selection. Tests about geometry use
 * a cell whose height comes from its item, so positions can be worked out exactly; the others use
 * the default cells. The fixture records the triggered and change events that reach the list, and
 * the tests compare these records after each step.
 */
#include "UiFixture.h"

#include "display/Events.h"
#include "display/Quad.h"
#include "ui/DefaultListItemRenderer.h"
#include "ui/List.h"
#include "ui/ListItemRenderer.h"

#include <QApplication>
#include <QWheelEvent>

#include <set>

namespace {

using uitest::UiFixture;

// A cell as wide as its owner and as tall as its item says (an int), or 50.
class FixedCell : public ui::Control, public ui::ListItemRenderer {
public:
    // Counting constructions is how a test tells a reused cell from a new one.
    FixedCell() { ++made; }
    ~FixedCell() override { ++destroyed; }
    static inline int made = 0;
    static inline int destroyed = 0;

    const std::any& data() const override { return _data; }
    void setData(const std::any& item) override {
        // A recycled cell may get an item of another height, so new data asks for another draw,
        // which measures the cell again.
        _data = item;
        invalidate(ui::INVALIDATION_FLAG_DATA);
    }
    int index() const override { return _index; }
    void setIndex(int index) override { _index = index; }
    ui::List* owner() const override { return _owner; }
    void setOwner(ui::List* owner) override { _owner = owner; }
    bool isSelected() const override { return _selected; }
    void setIsSelected(bool selected) override {
        // Setting the same value again sends no event, so a change event from a cell stands for a
        // real change.
        if (_selected == selected) return;
        _selected = selected;
        dispatchEventWith(display::Events::CHANGE);
    }

protected:
    void draw() override {
        // The pointer form of any_cast gives null instead of throwing when the item is empty or
        // not an int, and the height then falls back to 50.
        const int* height = std::any_cast<int>(&_data);
        setSizeInternal(_owner ? _owner->actualWidth() : 0, height ? *height : 50);
    }

private:
    std::any _data;
    int _index = -1;
    ui::List* _owner = nullptr;
    bool _selected = false;
};

std::shared_ptr<ui::ListCollection> labels(int count, const QString& prefix = QStringLiteral("item ")) {
    std::vector<QString> items;
    for (int i = 0; i < count; ++i)
        items.push_back(prefix + QString::number(i));
    return ui::ListCollection::from(items);
}

class ListTest : public UiFixture {
protected:
    // The counters are static and outlive a single test, so each test starts them from zero.
    ListTest() {
        FixedCell::made = 0;
        FixedCell::destroyed = 0;
    }

    // A 200 × 300 list at the top left.
    ui::List* makeList(std::shared_ptr<ui::ListCollection> items, bool fixedCells) {
        auto list = std::make_unique<ui::List>();
        // Size, factory and data are set before the list is added, so its first layout already
        // uses them and no default cells are made in a test with fixed cells.
        list->setSize(200, 300);
        if (fixedCells) list->setItemRendererFactory([] { return std::make_unique<FixedCell>(); });
        list->setDataProvider(std::move(items));
        ui::List* raw = add(std::move(list));
        life += raw->addEventListener(display::Events::TRIGGERED, [this](runtime::Event& e) {
            // The list hears this event as it bubbles up from a cell: the data is the cell's item,
            // and the target is the cell, not the list. The cast expects string items, so only
            // lists of labels should be tapped.
            triggered.push_back(e.dataAs<QString>());
            triggerTargets.push_back(e.target());
        });
        life += raw->addEventListener(display::Events::CHANGE, [this](runtime::Event&) { ++changes; });
        return raw;
    }

    // The centre of a row's cell on the stage.
    QPointF centreOf(ui::List* list, int index) {
        ui::Control* cell = list->itemRendererAt(index);
        // A missing cell is reported as a failure, but the function still has to return something,
        // so the caller goes on with the point (0, 0).
        EXPECT_NE(cell, nullptr) << "row " << index << " has no cell";
        return cell ? cell->bounds(&stage()).center() : QPointF();
    }

    ui::ListItemRenderer* rendererAt(ui::List* list, int index) {
        // Controls and the renderer interface are separate bases of a cell, so this is a
        // cross-cast; it gives null when the row has no cell.
        return dynamic_cast<ui::ListItemRenderer*>(list->itemRendererAt(index));
    }

    std::vector<QString> triggered;
    std::vector<runtime::EventDispatcher*> triggerTargets;
    int changes = 0;
    runtime::Lifetime life;
};

TEST_F(ListTest, MakesCellsOnlyForTheVisibleRowsAndRecyclesThemAsItScrolls) {
    std::vector<int> heights(100, 50);
    ui::List* list = makeList(ui::ListCollection::from(heights), true);

    // Six rows of 50 fill 300, plus one.
    EXPECT_EQ(list->itemRenderers().size(), 7u);
    EXPECT_EQ(FixedCell::made, 7);
    EXPECT_EQ(list->contentHeight(), 5000);
    // The furthest position is the content's height less the list's: 5000 - 300 = 4700.
    EXPECT_EQ(list->maxVerticalScrollPosition(), 4700);

    list->setVerticalScrollPosition(1000); // row 20 at the top
    frame();
    EXPECT_EQ(FixedCell::made, 7) << "scrolling reuses the cells";
    EXPECT_EQ(list->itemRenderers().size(), 7u);
    // Rows scrolled out of view have no cell, so callers must expect null for them.
    EXPECT_EQ(list->itemRendererAt(0), nullptr);
    for (int row = 20; row < 27; ++row) {
        ui::Control* cell = list->itemRendererAt(row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(rendererAt(list, row)->index(), row);
        // A cell's y is measured from the top of the visible area, not of the content: row 23 lies
        // at 23 × 50 - 1000 = 150.
        EXPECT_EQ(cell->y(), (row - 20) * 50.0) << row;
    }

    list->setVerticalScrollPosition(1025); // half rows at both ends
    frame();
    // Seven rows are now in view, from the lower half of row 20 to the upper half of row 26, and
    // one spare cell is allowed. Row 20 starts at 1000 - 1025 = -25.
    EXPECT_LE(list->itemRenderers().size(), 8u);
    EXPECT_EQ(list->itemRendererAt(20)->y(), -25);

    // A position past the end is brought back to the maximum at once, without waiting for a frame.
    list->setVerticalScrollPosition(1e6);
    EXPECT_EQ(list->verticalScrollPosition(), 4700);

    // The content is clipped: below the list nothing of it takes touches.
    display::DisplayObject* hit = stage().hitTest(QPointF(100, 310));
    EXPECT_TRUE(hit == nullptr || !list->contains(hit));
}

TEST_F(ListTest, RowsTakeTheHeightTheirCellsMeasure) {
    std::vector<int> heights;
    for (int i = 0; i < 10; ++i)
        heights.push_back(i % 2 ? 80 : 40);
    ui::List* list = makeList(ui::ListCollection::from(heights), true);
    // The list is made taller than its content of 5 × 40 + 5 × 80 = 600, so all ten rows have
    // cells to inspect.
    list->setHeight(1000);
    frame();
    double top = 0;
    for (int row = 0; row < 10; ++row) {
        ASSERT_NE(list->itemRendererAt(row), nullptr) << row;
        EXPECT_EQ(list->itemRendererAt(row)->y(), top) << row;
        // Each row must start where the one above it ends: the tops run 0, 40, 120, 160 and so on.
        top += heights[static_cast<size_t>(row)];
    }
    EXPECT_EQ(list->contentHeight(), 600);
}

TEST_F(ListTest, ATappedCellBubblesTriggeredToTheListAndBecomesTheSelection) {
    ui::List* list = makeList(labels(20), false);
    int triggeredAtRoot = 0;
    // Listening on the root as well shows that the event goes on past the list.
    life += root().addEventListener(display::Events::TRIGGERED, [&](runtime::Event&) { ++triggeredAtRoot; });

    const QPointF row1 = centreOf(list, 1);
    tap(row1);
    ASSERT_EQ(triggered.size(), 1u);
    EXPECT_EQ(triggered[0], "item 1");
    EXPECT_EQ(triggerTargets[0], list->itemRendererAt(1));
    EXPECT_EQ(triggeredAtRoot, 1);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(std::any_cast<QString>(list->selectedItem()), "item 1");
    EXPECT_TRUE(rendererAt(list, 1)->isSelected());
    EXPECT_EQ(changes, 1);

    const QPointF row2 = centreOf(list, 2);
    tap(row2);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_FALSE(rendererAt(list, 1)->isSelected());
    EXPECT_TRUE(rendererAt(list, 2)->isSelected());
    EXPECT_EQ(changes, 2);

    // Again on the selected row: triggered, no change.
    tap(row2);
    EXPECT_EQ(triggered.size(), 3u);
    EXPECT_EQ(changes, 2);

    // A touch that ends on another row is no tap.
    press(row1);
    release(row2);
    EXPECT_EQ(triggered.size(), 3u);

    // Not selectable: taps still trigger, the selection stays empty.
    list->setIsSelectable(false);
    // Switching selection off clears row 2, and that clearing counts as the third change. The tap
    // after it adds none.
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, 3);
    tap(row1);
    EXPECT_EQ(triggered.size(), 4u);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_FALSE(rendererAt(list, 1)->isSelected());
    EXPECT_EQ(changes, 3);
}

TEST_F(ListTest, ADragPastTheThresholdScrollsAndTriggersNoCell) {
    ui::List* list = makeList(labels(50), false);
    // The default cells' height is read from the list rather than assumed, and the later positions
    // are worked out from it.
    const double rowHeight = list->itemRendererAt(0)->height();
    ASSERT_GT(rowHeight, 0);

    press({100, 250});
    move({100, 250 - (list->dragThreshold() - 2)});
    frame();
    EXPECT_EQ(list->verticalScrollPosition(), 0) << "under the threshold nothing moves";
    EXPECT_FALSE(list->isScrolling());
    // Once the threshold is passed the content follows the whole distance from the press, 250 - 50
    // = 200, with nothing taken off for the threshold.
    move({100, 50});
    frame();
    EXPECT_TRUE(list->isScrolling());
    EXPECT_EQ(list->verticalScrollPosition(), 200);
    release({100, 50});
    frame();
    EXPECT_FALSE(list->isScrolling());
    EXPECT_TRUE(triggered.empty());
    EXPECT_EQ(list->selectedIndex(), -1);

    // The rows moved with the content: the one under y = 50 now is the one that was at 250.
    const int row = static_cast<int>(250 / rowHeight);
    const QPointF centre = centreOf(list, row);
    EXPECT_NEAR(centre.y(), (row + 0.5) * rowHeight - 200, 0.5);
    tap(centre);
    ASSERT_EQ(triggered.size(), 1u);
    EXPECT_EQ(triggered[0], "item " + QString::number(row));

    // Dragging down at the top stays at the top.
    list->setVerticalScrollPosition(0);
    frame();
    drag({100, 100}, {100, 290});
    EXPECT_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(ListTest, TheWheelScrollsTheListUnderTheMouse) {
    ui::List* list = makeList(labels(50), false);
    auto views = nativeStage().window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(views.isEmpty());
    QWidget* view = views.first();
    auto wheel = [&](QPointF at, int angle) {
        // The event goes straight to the widget that shows the stage, and sendEvent returns only
        // when it has been handled, so the position can be read without running a frame.
        QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    };
    wheel(QPointF(100, 100), -120); // a notch towards the user
    EXPECT_EQ(list->verticalScrollPosition(), 60);
    // Two notches the other way would scroll by 120, but only 60 are left above, so the position
    // stops at 0.
    wheel(QPointF(100, 100), 240);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    wheel(QPointF(400, 100), -120); // beside the list
    EXPECT_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(ListTest, ANewCollectionReplacesTheWholeContent) {
    ui::List* list = makeList(labels(50), false);
    list->setSelectedIndex(3);
    list->setVerticalScrollPosition(500);
    frame();
    EXPECT_EQ(changes, 1);

    list->setDataProvider(labels(5, QStringLiteral("new ")));
    frame();
    EXPECT_EQ(list->selectedIndex(), -1);
    // Dropping the old selection is reported as a change, just like a selection made by the user.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(list->itemRenderers().size(), 5u);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(std::any_cast<QString>(rendererAt(list, row)->data()), "new " + QString::number(row));

    // A change in place shows too; a selection past the end goes.
    list->setSelectedIndex(4);
    // Five rows become four, so the selected index 4 no longer exists and the selection is cleared
    // rather than moved to the last row.
    list->dataProvider()->removeItemAt(0);
    frame();
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->itemRenderers().size(), 4u);
    EXPECT_EQ(std::any_cast<QString>(rendererAt(list, 0)->data()), "new 1");
}

TEST_F(ListTest, ACellFactoryThatMakesNoCellGetsDefaultCells) {
    auto list = std::make_unique<ui::List>();
    list->setSize(200, 300);
    // A plain control does not implement the renderer interface, so the list cannot give it data
    // or an index and uses its default cells instead.
    list->setItemRendererFactory([] { return std::make_unique<ui::Control>(); });
    list->setDataProvider(labels(3));
    ui::List* raw = add(std::move(list));
    ASSERT_EQ(raw->itemRenderers().size(), 3u);
    auto* cell = dynamic_cast<ui::DefaultListItemRenderer*>(raw->itemRendererAt(2));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->label(), "item 2");
    EXPECT_EQ(cell->width(), 200);
}

} // namespace
