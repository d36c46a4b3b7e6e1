/*
 * Drives tweens and delayed calls by hand through advanceTime, so outcomes depend on the seconds
 * passed in and not on a clock. The tests check values, callback counts and what is left after
 * removal, and at the end the lookup of easing curves by name.
 */
#include "display/Juggler.h"
#include "display/Quad.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace display;

TEST(Juggler, EndValuesAndOnCompleteAtExactTimes) {
    Juggler juggler;
    Quad quad(10, 10);
    quad.setAlpha(0);
    int completed = 0;
    juggler.tween(&quad, 1.0, Transitions::EASE_OUT)->fadeTo(1).moveTo(100, 50).onComplete([&] {
        ++completed;
    });
    juggler.advanceTime(0.5);
    EXPECT_GT(quad.alpha(), 0.5); // ease-out is ahead of linear halfway
    EXPECT_LT(quad.alpha(), 1);
    EXPECT_EQ(completed, 0);
    // Thirty steps of 1/60 supply the missing half second. Their rounded sum may differ slightly
    // from 0.5, yet the end values must match exactly.
    for (int i = 0; i < 30; ++i)
        juggler.advanceTime(1.0 / 60);
    EXPECT_EQ(quad.alpha(), 1);
    EXPECT_EQ(quad.x(), 100);
    EXPECT_EQ(completed, 1);
    juggler.advanceTime(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(juggler.isEmpty());
}

TEST(Juggler, RemoveTweensAndDestroyedTargets) {
    Juggler juggler;
    Quad kept(10, 10);
    auto gone = std::make_unique<Quad>(10, 10);
    bool called = false;
    juggler.tween(&kept, 1.0)->animate(TweenProperty::X, 100).onComplete([&] { called = true; });
    juggler.tween(gone.get(), 1.0)->animate(TweenProperty::X, 100).onComplete([&] { called = true; });
    juggler.advanceTime(0.5);
    juggler.removeTweens(&kept);
    EXPECT_FALSE(juggler.containsTweens(&kept));
    gone.reset();
    juggler.advanceTime(1);
    EXPECT_FALSE(called);
    // Was halfway to 100 when its tween was removed, so the later second must not move it.
    EXPECT_EQ(kept.x(), 50);
    EXPECT_TRUE(juggler.isEmpty());
}

TEST(Juggler, OnCompleteMayStartANewTweenAndDelayedCallsRunOnce) {
    Juggler juggler;
    Quad quad(10, 10);
    juggler.tween(&quad, 0.3)->animate(TweenProperty::Rotation, 1).onComplete([&] {
        // Changes the juggler from inside its own advanceTime, which has to cope with that.
        juggler.removeTweens(&quad);
        juggler.tween(&quad, 0.3)->scaleTo(2);
    });
    int calls = 0;
    auto call = juggler.delayedCall(0.5, [&] { ++calls; });
    juggler.advanceTime(0.3);
    EXPECT_EQ(quad.rotation(), 1);
    // The time is now 0.6: past the call's 0.5, and a full 0.3 for the second tween.
    juggler.advanceTime(0.3);
    EXPECT_EQ(quad.scaleX(), 2);
    EXPECT_EQ(calls, 1);
    juggler.advanceTime(1);
    EXPECT_EQ(calls, 1);
}

TEST(Transitions, UnknownNameIsLinearWithADebugLine) {
    support::LogCapture log;
    EXPECT_EQ(Transitions::curve("wobbly").type(), QEasingCurve::Linear);
    EXPECT_TRUE(log.contains("wobbly"));
    EXPECT_EQ(Transitions::curve("easeInOut").type(), QEasingCurve::InOutCubic);
}
