#include "display/Holder.h"
#include "display/Quad.h"
#include "display/Stage.h"

#include <gtest/gtest.h>

using namespace display;

TEST(Holder, OwnsOffTheTreeHandsOnAndTakesBack) {
    Stage stage(100, 100);
    Holder<Quad> holder;
    EXPECT_FALSE(holder);
    EXPECT_EQ(holder.addTo(stage), nullptr);

    Quad* quad = holder.hold(std::make_unique<Quad>(10, 10));
    WeakRef<Quad> ref(quad);
    EXPECT_TRUE(holder.isHeld());
    EXPECT_EQ(holder.get(), quad);

    auto* below = stage.addChild(std::make_unique<Quad>(5, 5));
    EXPECT_EQ(holder.addTo(stage, 0), quad);
    EXPECT_FALSE(holder.isHeld());
    EXPECT_EQ(stage.getChildIndex(quad), 0);
    EXPECT_EQ(stage.getChildIndex(below), 1);
    EXPECT_EQ(holder.addTo(stage), quad); // on the tree already: nothing
    EXPECT_EQ(stage.numChildren(), 2);

    holder.takeBack();
    EXPECT_TRUE(holder.isHeld());
    EXPECT_EQ(quad->parent(), nullptr);
    EXPECT_TRUE(ref);
    holder.takeBack(); // held already: nothing
    EXPECT_TRUE(ref);

    // Given to another owner, it is still known and taken back from wherever it went.
    Sprite* other = stage.addChild(std::make_unique<Sprite>());
    other->addChild(holder.give());
    EXPECT_FALSE(holder.isHeld());
    EXPECT_EQ(holder.get(), quad);
    holder.takeBack();
    EXPECT_TRUE(holder.isHeld());
    EXPECT_EQ(other->numChildren(), 0);

    // An object can ask to go back itself, from inside its own handler.
    holder.addTo(stage);
    quad->dispatchEventWith(Events::TAKE_BACK);
    EXPECT_TRUE(holder.isHeld());
    EXPECT_FALSE(stage.contains(quad));
}

TEST(Holder, DestroysWhatItOwnsAndLeavesWhatIsOnTheTree) {
    Stage stage(100, 100);
    WeakRef<Quad> held, shown;
    {
        Holder<Quad> a, b;
        held = a.hold(std::make_unique<Quad>(1, 1));
        shown = b.hold(std::make_unique<Quad>(1, 1));
        b.addTo(stage);
    }
    EXPECT_FALSE(held);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(stage.contains(shown.get()));
    shown->dispatchEventWith(Events::TAKE_BACK); // its holder is gone: it stays
    EXPECT_TRUE(stage.contains(shown.get()));

    // An object destroyed on the tree leaves the holder empty; holding a new one drops the old.
    Holder<Quad> c;
    c.hold(std::make_unique<Quad>(1, 1));
    c.addTo(stage);
    c->removeFromParent();
    EXPECT_FALSE(c);
    c.takeBack();
    EXPECT_FALSE(c.isHeld());
    WeakRef<Quad> first(c.hold(std::make_unique<Quad>(1, 1)));
    c.hold(std::make_unique<Quad>(2, 2));
    EXPECT_FALSE(first);
    EXPECT_EQ(c->width(), 2);
}
