/*
 * Verifies the layout and scrolling of a container that stacks its children in a column. Most
 * tests place a 200 by 300 container at (100, 100) and work out the expected child positions from
 * the column's height: a shorter column is centred, a taller one starts at the top and can be
 * dragged. Child positions are local to the container, while taps and hit tests use stage
 * coordinates, hence the offset of 100 between them.
 */
#include "UiFixture.h"

#include "display/Events.h"
#include "display/Quad.h"
#include "ui/Button.h"
#include "ui/ScrollContainer.h"

namespace {

using uitest::UiFixture;

class ScrollContainerTest : public UiFixture {
protected:
    // A 200 × 300 container at (100, 100) with a gap of 10, holding buttons of the given heights.
    ui::ScrollContainer* makeContainer(std::initializer_list<double> heights) {
        auto container = std::make_unique<ui::ScrollContainer>();
        ui::VerticalLayout layout;
        layout.setGap(10);
        container->setLayout(layout);
        container->setSize(200, 300);
        container->setPosition(100, 100);
        for (double h : heights) {
            auto button = std::make_unique<ui::Button>();
            // The buttons are given no size of their own and take it from the skin, so h becomes
            // the button's height in the column.
            button->setDefaultSkin(std::make_unique<display::Quad>(80, h));
            buttons.push_back(container->addChild(std::move(button)));
        }
        ui::ScrollContainer* raw = add(std::move(container));
        // Runs the layout now, so tests can read child positions without waiting for a frame.
        raw->validate();
        return raw;
    }
    // Plain pointers in child order; the container owns the buttons.
    std::vector<ui::Button*> buttons;
};

TEST_F(ScrollContainerTest, CentresTheColumnAcrossAndVertically) {
    makeContainer({40, 60});
    // Column 40 + 10 + 60 = 110 high in 300: starts at 95.
    EXPECT_DOUBLE_EQ(buttons[0]->x(), 60);
    EXPECT_DOUBLE_EQ(buttons[0]->y(), 95);
    EXPECT_DOUBLE_EQ(buttons[1]->x(), 60);
    EXPECT_DOUBLE_EQ(buttons[1]->y(), 145);
}

TEST_F(ScrollContainerTest, RelaysOutWhenAChildIsAddedOrResized) {
    ui::ScrollContainer* container = makeContainer({40});
    // A single button is centred at (300 - 40) / 2 = 130.
    EXPECT_DOUBLE_EQ(buttons[0]->y(), 130);
    auto more = std::make_unique<ui::Button>();
    more->setDefaultSkin(std::make_unique<display::Quad>(80, 40));
    container->addChild(std::move(more));
    frame();
    frame();
    // The column is now 40 + 10 + 40 = 90 high and starts at (300 - 90) / 2 = 105.
    EXPECT_DOUBLE_EQ(buttons[0]->y(), 105);
    buttons[0]->setHeight(90);
    frame();
    frame();
    // The explicit height replaces the skin's 40, giving 90 + 10 + 40 = 140 and a start at (300 -
    // 140) / 2 = 80.
    EXPECT_DOUBLE_EQ(buttons[0]->y(), 80);
}

TEST_F(ScrollContainerTest, EmptyAreaTakesTouchesAndButtonsKeepTheirs) {
    ui::ScrollContainer* container = makeContainer({40, 40});
    EXPECT_EQ(stage().hitTest({110, 110}), container);                // corner, away from any button
    // The container's top, the column's start, the first button's height and half the gap add up
    // to y = 250.
    EXPECT_EQ(stage().hitTest({200, 100 + 105 + 40 + 5}), container); // in the gap
    EXPECT_EQ(stage().hitTest({200, 100 + 105 + 20}), buttons[0]);
    EXPECT_NE(stage().hitTest({50, 50}), container);
}

TEST_F(ScrollContainerTest, DragScrollsATallerColumnWithinItsLimits) {
    ui::ScrollContainer* container = makeContainer({200, 200, 200});
    // Column 620 high in 300: it starts at the top and scrolls up to 320.
    EXPECT_DOUBLE_EQ(buttons[0]->y(), 0);
    EXPECT_DOUBLE_EQ(container->maxVerticalScrollPosition(), 320);
    press({200, 350});
    move({200, 345}); // under the threshold
    EXPECT_DOUBLE_EQ(container->verticalScrollPosition(), 0);
    // Once the threshold is passed, the distance counts from the press point: 350 - 250 = 100,
    // including the 5 that had no effect before.
    move({200, 250});
    EXPECT_DOUBLE_EQ(container->verticalScrollPosition(), 100);
    EXPECT_DOUBLE_EQ(buttons[0]->y(), -100);
    // A pull of 850 in total is held at the maximum of 320.
    move({200, -500});
    EXPECT_DOUBLE_EQ(container->verticalScrollPosition(), 320);
    release({200, -500});
    EXPECT_FALSE(container->isDragging());
    // Content outside the container is clipped: not touchable there.
    EXPECT_NE(stage().hitTest({200, 95}), buttons[0]);
}

TEST_F(ScrollContainerTest, ShortColumnDoesNotScroll) {
    ui::ScrollContainer* container = makeContainer({40});
    // The drag is long enough to scroll, but a column of 40 in a height of 300 has no range to
    // move in.
    drag({200, 300}, {200, 100});
    EXPECT_DOUBLE_EQ(container->verticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(buttons[0]->y(), 130);
}

TEST_F(ScrollContainerTest, WithoutAnExplicitSizeItTakesTheColumnsSize) {
    auto container = std::make_unique<ui::ScrollContainer>();
    ui::VerticalLayout layout;
    layout.setGap(5);
    container->setLayout(layout);
    container->addChild(std::make_unique<display::Quad>(50, 20));
    container->addChild(std::make_unique<display::Quad>(70, 30));
    ui::ScrollContainer* raw = add(std::move(container));
    // The widest child sets the width and the heights plus the gap set the height: 20 + 5 + 30 =
    // 55. The narrower child is then centred at (70 - 50) / 2 = 10.
    EXPECT_DOUBLE_EQ(raw->width(), 70);
    EXPECT_DOUBLE_EQ(raw->height(), 55);
    EXPECT_DOUBLE_EQ(raw->getChildAt(0)->x(), 10);
}

} // namespace
