/*
 * Exercises a button through simulated touches on the stage and through its measured layout. The
 * touch tests press, move and release at stage coordinates, then compare the button's state, its
 * visible skin and the number of triggered events. The layout tests read sizes and positions after
 * validation, with skins, labels, icons and paddings set. Ownership passes to the stage when a
 * button is added, so the tests keep raw pointers to look at it afterwards.
 */
#include "UiFixture.h"

#include "display/Events.h"
#include "display/Quad.h"
#include "ui/Button.h"
#include "ui/TextRenderer.h"
#include "ui/Theme.h"

namespace {

using uitest::UiFixture;

class ButtonTest : public UiFixture {
protected:
    // A 100 × 40 button at (50, 50).
    ui::Button* makeButton() {
        auto button = std::make_unique<ui::Button>();
        button->setDefaultSkin(std::make_unique<display::Quad>(100, 40, Qt::gray));
        button->setPosition(50, 50);
        // The unique_ptr is empty after the move, so the returned raw pointer is the one to use
        // from here on.
        ui::Button* raw = add(std::move(button));
        life += raw->addEventListener(display::Events::TRIGGERED, [this](runtime::Event&) { ++triggered; });
        return raw;
    }
    int triggered = 0;
    runtime::Lifetime life;
};

TEST_F(ButtonTest, TriggersOnlyWhenTheTouchThatBeganOnItEndsOnIt) {
    makeButton();
    struct Case {
        const char* name;
        QPointF begin, end;
        int expected;
    } cases[] = {
        {"tap inside", {60, 60}, {140, 80}, 1},
        {"begins inside, ends outside", {60, 60}, {200, 200}, 0},
        {"begins outside, ends inside", {10, 10}, {60, 60}, 0},
    };
    for (const Case& c : cases) {
        // All cases share one button and one counter, so the count starts again for each.
        triggered = 0;
        drag(c.begin, c.end);
        EXPECT_EQ(triggered, c.expected) << c.name;
    }
}

TEST_F(ButtonTest, IsDownOnlyWhileItsTouchIsOverIt) {
    ui::Button* button = makeButton();
    press({60, 60});
    EXPECT_EQ(button->currentState(), ui::ButtonState::Down);
    // Leaving the button shows it as up without ending the touch: coming back in the next move
    // makes it down again, and the release there still triggers.
    move({300, 300});
    EXPECT_EQ(button->currentState(), ui::ButtonState::Up);
    move({70, 70});
    EXPECT_EQ(button->currentState(), ui::ButtonState::Down);
    release({70, 70});
    EXPECT_EQ(button->currentState(), ui::ButtonState::Up);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, WholeRectangleTakesTouchesEvenWhereNoSkinLies) {
    auto button = std::make_unique<ui::Button>();
    button->setSize(100, 40); // no skin at all
    button->setPosition(50, 50);
    ui::Button* raw = add(std::move(button));
    life += raw->addEventListener(display::Events::TRIGGERED, [this](runtime::Event&) { ++triggered; });
    // The button covers x 50 to 150 and y 50 to 90, so this point lies just inside its far corner.
    // With no skin there, only the button's own rectangle can take the touch.
    tap({145, 85});
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(stage().hitTest({145, 85}), raw);
}

TEST_F(ButtonTest, DisabledShowsItsSkinAndNeverTriggers) {
    ui::Button* button = makeButton();
    // The button takes ownership in the next line; this pointer is kept only to look at the skin's
    // visibility.
    auto* disabled = new display::Quad(100, 40, Qt::darkGray);
    button->setDisabledSkin(std::unique_ptr<display::DisplayObject>(disabled));
    button->setIsEnabled(false);
    button->validate();
    EXPECT_TRUE(disabled->visible());
    EXPECT_FALSE(button->defaultSkin()->visible());
    EXPECT_EQ(button->currentState(), ui::ButtonState::Disabled);
    tap({60, 60});
    EXPECT_EQ(triggered, 0);

    // Disabled in the middle of a touch: the end does not trigger either.
    button->setIsEnabled(true);
    // The button is enabled again only after the release, so the touch ends while it is disabled.
    // The zero count after that also shows that enabling it does not bring the interrupted touch
    // back, and the tap that follows shows that new touches work.
    press({60, 60});
    button->setIsEnabled(false);
    release({60, 60});
    button->setIsEnabled(true);
    EXPECT_EQ(triggered, 0);
    tap({60, 60});
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, DownSkinShowsWhileDown) {
    ui::Button* button = makeButton();
    auto* down = new display::Quad(100, 40, Qt::black);
    button->setDownSkin(std::unique_ptr<display::DisplayObject>(down));
    button->validate();
    EXPECT_FALSE(down->visible());
    press({60, 60});
    // The touch changes the state, and validating makes the skins follow it before they are
    // inspected.
    button->validate();
    EXPECT_TRUE(down->visible());
    EXPECT_FALSE(button->defaultSkin()->visible());
    release({60, 60});
    button->validate();
    EXPECT_FALSE(down->visible());
}

TEST_F(ButtonTest, SizesToItsSkinAndGrowsForLabelAndPaddings) {
    auto button = std::make_unique<ui::Button>();
    button->setDefaultSkin(std::make_unique<display::Quad>(60, 30));
    ui::Button* raw = add(std::move(button));
    EXPECT_DOUBLE_EQ(raw->width(), 60);
    EXPECT_DOUBLE_EQ(raw->height(), 30);

    raw->setLabelFormat(ui::TextFormat({}, 20));
    raw->setLabel(QStringLiteral("A rather long label"));
    raw->setPaddings(10, 15, 10, 15);
    raw->validate();
    const QSizeF text = raw->labelRenderer()->measureText();
    EXPECT_GT(text.width(), 60);
    // The 30 is the left and right padding of 15 each, and the sum is rounded up: text 170.2 wide
    // gives a button 201 wide. In height the paddings add 20, but the skin's own 30 stays the
    // minimum.
    EXPECT_DOUBLE_EQ(raw->width(), std::ceil(text.width() + 30)) << text.width();
    EXPECT_DOUBLE_EQ(raw->height(), std::max(30.0, std::ceil(text.height() + 20)));
    // The skin follows the button's size.
    EXPECT_DOUBLE_EQ(raw->defaultSkin()->width(), raw->width());

    // An explicit size wins and does not scale the button.
    raw->setSize(300, 80);
    raw->validate();
    EXPECT_DOUBLE_EQ(raw->width(), 300);
    EXPECT_DOUBLE_EQ(raw->scaleX(), 1);
    // Left and right paddings are equal, so the text's middle falls at half of 300.
    EXPECT_NEAR(raw->labelRenderer()->x() + text.width() / 2, 150, 1); // centred
}

TEST_F(ButtonTest, IconStandsLeftOfTheLabelOnItsBaseline) {
    auto button = std::make_unique<ui::Button>();
    button->setDefaultSkin(std::make_unique<display::Quad>(200, 60));
    button->setLabelFormat(ui::TextFormat({}, 24));
    button->setLabel(QStringLiteral("Back"));
    button->setGap(8);
    button->setDefaultIcon(std::make_unique<display::Quad>(12, 12));
    ui::Button* raw = add(std::move(button));
    const auto* icon = raw->defaultIcon();
    const auto* label = raw->labelRenderer();
    // The icon's width of 12 and the gap of 8 separate the icon's left edge from the label's, so a
    // label at x 80 puts the icon at 60.
    EXPECT_DOUBLE_EQ(icon->x() + 12 + 8, label->x());
    // The icon's bottom edge rests on the text's baseline, not on the bottom of the text's box,
    // with a pixel of slack.
    EXPECT_NEAR(icon->y() + 12, label->y() + label->baseline(), 1);
    // Icon and label together are centred across.
    const double left = icon->x(), right = label->x() + label->measureText().width();
    EXPECT_NEAR((left + right) / 2, 100, 1);
}

TEST_F(ButtonTest, ThemeStylesByStyleNameBeforeInitialising) {
    // The theme and its initializer are in place before the button is added, and so is the
    // button's style name, because the style is picked by that name when the button initialises.
    ui::Theme theme{window};
    theme.setInitializerForClass<ui::Button>(
        [](ui::Button& b) { b.setDefaultSkin(std::make_unique<display::Quad>(70, 70)); },
        QStringLiteral("ROUND"));
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(QStringLiteral("ROUND"));
    ui::Button* raw = add(std::move(button));
    EXPECT_DOUBLE_EQ(raw->width(), 70);
}

TEST_F(ButtonTest, TriggerThatRemovesTheButtonIsSafe) {
    ui::Button* button = makeButton();
    // This listener joins the counting one from makeButton and takes the button off its parent
    // while the event is still being dispatched. The dispatch has to survive losing its target
    // halfway.
    life += button->addEventListener(display::Events::TRIGGERED,
                                     [button](runtime::Event&) { button->removeFromParent(); });
    tap({60, 60});
    EXPECT_EQ(root().numChildren(), 0);
}

} // namespace
