/*
 * Checks how drawers size their content: from the stage when they have no size of their own, and
 * from the explicit size otherwise. Layout is read after validation or after a frame, since that
 * is when a change reaches the content.
 */
#include "UiFixture.h"

#include "ui/Drawers.h"

namespace {

using uitest::UiFixture;

class DrawersTest : public UiFixture {};

TEST_F(DrawersTest, ContentFillsTheDrawersWhichFollowTheStage) {
    ui::Drawers* drawers = add(std::make_unique<ui::Drawers>());
    ui::Control* content = drawers->setContent(std::make_unique<ui::Control>());
    drawers->validate();
    EXPECT_DOUBLE_EQ(drawers->width(), 540);
    EXPECT_DOUBLE_EQ(content->width(), 540);
    EXPECT_DOUBLE_EQ(content->height(), 960);
    EXPECT_EQ(drawers->content(), content);

    // Only the stage is resized; the drawers must notice by themselves and pass the new size on to
    // their content.
    stage().setStageSize(600, 800);
    frame();
    EXPECT_DOUBLE_EQ(content->width(), 600);
    EXPECT_DOUBLE_EQ(content->height(), 800);

    // A child added later lies above the content.
    auto* over = drawers->addChild(std::make_unique<ui::Control>());
    EXPECT_GT(drawers->getChildIndex(over), drawers->getChildIndex(content));
}

TEST_F(DrawersTest, ExplicitSizeWinsAndNewContentReplacesTheOld) {
    auto drawers = std::make_unique<ui::Drawers>();
    drawers->setSize(300, 200);
    ui::Drawers* raw = add(std::move(drawers));
    raw->setContent(std::make_unique<ui::Control>());
    ui::Control* second = raw->setContent(std::make_unique<ui::Control>());
    raw->validate();
    // A single child shows that the first content was removed, not merely covered by the second.
    EXPECT_EQ(raw->numChildren(), 1);
    EXPECT_DOUBLE_EQ(second->width(), 300);
    EXPECT_DOUBLE_EQ(second->height(), 200);
}

} // namespace
