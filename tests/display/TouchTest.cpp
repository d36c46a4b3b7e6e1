/*
 * Feeds batches of touches straight into a TouchProcessor and checks which object each finger
 * holds, who hears of it and how often. A finger's target is picked when it begins and kept until
 * it ends, wherever it moves. The notice climbs from the target through its parents to the stage
 * unless a listener stops it. Between batches the tests read the processor's current touches, a
 * list that is empty again once the fingers have ended.
 */
#include "display/Quad.h"
#include "display/Stage.h"
#include "display/TouchProcessor.h"

#include <gtest/gtest.h>

using namespace display;

namespace {

struct TouchFixture : ::testing::Test {
    // The processor is built on the stage, so the stage is declared first and destroyed last of
    // the two.
    Stage stage{540, 960};
    TouchProcessor touches{stage};
    QStringList heard;

    // The parent owns the quad; the returned pointer holds only while the quad stays in the tree.
    // The rectangle's corner is a position in the parent.
    Quad* quad(Sprite& parent, QString name, QRectF rect) {
        auto q = parent.addChild(std::make_unique<Quad>(rect.width(), rect.height()));
        q->setPosition(rect.x(), rect.y());
        q->setName(name);
        return q;
    }
    void listen(DisplayObject* object, runtime::Lifetime& lifetime) {
        // Notes "listener:target". The listener's name changes as the notice climbs, the target's
        // does not: a touch on a in box gives "a:a", then "box:a".
        lifetime += object->addEventListener(Events::TOUCH, [this, object](runtime::Event& e) {
            auto& touch = static_cast<TouchEvent&>(e);
            heard << QString("%1:%2").arg(object->name(),
                                          static_cast<DisplayObject*>(touch.target())->name());
        });
    }
    // The target is read between press and lift, while the finger is still listed. Lifting it
    // leaves no touch behind for the next call, which uses the same id.
    DisplayObject* targetAt(QPointF p) {
        touches.process({{1, TouchPhase::Began, p}});
        DisplayObject* target = touches.currentTouches().front().target.get();
        touches.process({{1, TouchPhase::Ended, p}});
        return target;
    }
};

} // namespace

TEST_F(TouchFixture, TargetIsTopmostVisibleTouchableWhateverItsAlpha) {
    auto bottom = quad(stage, "bottom", {0, 0, 100, 100});
    auto top = quad(stage, "top", {50, 50, 100, 100});
    top->setAlpha(0);
    // 75,75 lies in both quads; the one added later is on top and wins, though its alpha is 0.
    EXPECT_EQ(targetAt({75, 75}), top);
    EXPECT_EQ(targetAt({25, 25}), bottom);

    auto hiddenParent = stage.addChild(std::make_unique<Sprite>());
    // This quad would cover 75,75 above the others, so a hidden parent must take its children out
    // of the search too.
    quad(*hiddenParent, "inHidden", {0, 0, 200, 200});
    hiddenParent->setVisible(false);
    EXPECT_EQ(targetAt({75, 75}), top);

    auto untouchableParent = stage.addChild(std::make_unique<Sprite>());
    quad(*untouchableParent, "inUntouchable", {0, 0, 200, 200});
    untouchableParent->setTouchable(false);
    EXPECT_EQ(targetAt({75, 75}), top);
    // No quad reaches 300,300, so the stage itself is the target.
    EXPECT_EQ(targetAt({300, 300}), &stage);
}

TEST_F(TouchFixture, TargetKeptUntilTheEndAndNoticeBubblesOnce) {
    stage.setName("stage");
    auto box = stage.addChild(std::make_unique<Sprite>());
    box->setName("box");
    auto a = quad(*box, "a", {0, 0, 100, 100});
    runtime::Lifetime lifetime;
    listen(a, lifetime);
    listen(box, lifetime);
    listen(&stage, lifetime);

    touches.process({{1, TouchPhase::Began, {10, 10}}});
    touches.process({{1, TouchPhase::Moved, {400, 400}}}); // far off the quad
    EXPECT_EQ(touches.currentTouches().front().target.get(), a);
    touches.process({{1, TouchPhase::Ended, {400, 400}}});
    // Three batches, each heard once by a, box and stage in that order, make nine entries.
    EXPECT_EQ(heard,
              (QStringList{"a:a", "box:a", "stage:a", "a:a", "box:a", "stage:a", "a:a", "box:a", "stage:a"}));
    EXPECT_TRUE(touches.currentTouches().empty());
}

TEST_F(TouchFixture, TwoFingersOnTwoTargetsInOneNotice) {
    auto a = quad(stage, "a", {0, 0, 100, 100});
    auto b = quad(stage, "b", {200, 0, 100, 100});
    std::vector<size_t> sizes;
    runtime::Lifetime lifetime;
    lifetime += stage.addEventListener(Events::TOUCH, [&](runtime::Event& e) {
        auto& touch = static_cast<TouchEvent&>(e);
        sizes.push_back(touch.touches().size());
        EXPECT_TRUE(touch.getTouch(a).has_value());
        EXPECT_TRUE(touch.getTouch(b).has_value());
    });
    touches.process({{1, TouchPhase::Began, {10, 10}}, {2, TouchPhase::Began, {210, 10}}});
    // The stage hears the batch once though two targets changed.
    EXPECT_EQ(sizes, (std::vector<size_t>{2}));
    // Only finger 2 is in this batch, yet the listener still expects a touch on a: the notice also
    // carries the resting finger.
    touches.process({{2, TouchPhase::Moved, {220, 20}}});
    EXPECT_EQ(sizes.size(), 2u);
}

TEST_F(TouchFixture, StopPropagationAndRemovalDuringDispatch) {
    auto box = stage.addChild(std::make_unique<Sprite>());
    auto a = quad(*box, "a", {0, 0, 100, 100});
    int stageHeard = 0;
    runtime::Lifetime lifetime;
    lifetime += stage.addEventListener(Events::TOUCH, [&](runtime::Event&) { ++stageHeard; });
    // The box stands between the target and the stage, so stopping here keeps the stage's count at
    // 0.
    lifetime += box->addEventListener(Events::TOUCH, [&](runtime::Event& e) { e.stopPropagation(); });
    touches.process({{1, TouchPhase::Began, {10, 10}}});
    EXPECT_EQ(stageHeard, 0);
    // The target destroys itself while hearing the end: nothing breaks, the touch ends.
    lifetime.clear();
    // The pointer a must not be used after the next batch, so the outcome is read from the box.
    auto selfRemoval = a->addEventListener(Events::TOUCH, [a](runtime::Event&) { a->removeFromParent(); });
    touches.process({{1, TouchPhase::Ended, {10, 10}}});
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_TRUE(touches.currentTouches().empty());
}
