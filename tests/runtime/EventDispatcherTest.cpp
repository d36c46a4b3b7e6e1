/*
 * Pins down the rules for callbacks that other code relies on: their order, and what happens when
 * they are removed at awkward moments. Handlers write to a list or a sum, which is compared after
 * dispatching. Subscriptions and lifetimes are held in local variables because resetting them is
 * what disconnects a handler. The manual clock test applies the same idea to timers and frames.
 */
#include "runtime/EventDispatcher.h"
#include "runtime/Signal.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace runtime;

TEST(EventDispatcher, CallsByPriorityThenOrderAndStopsImmediately) {
    EventDispatcher dispatcher;
    QStringList calls;
    auto a = dispatcher.addEventListener("t", [&](Event&) { calls << "a"; });
    // Priority 10 puts b ahead of the earlier a, while a and c keep the order they were added in.
    // The stop in c keeps d out, giving b, a, c.
    auto b = dispatcher.addEventListener(
        "t", [&](Event&) { calls << "b"; }, 10);
    auto c = dispatcher.addEventListener("t", [&](Event& e) {
        calls << "c";
        e.stopImmediatePropagation();
    });
    auto d = dispatcher.addEventListener("t", [&](Event&) { calls << "d"; });
    dispatcher.dispatchEventWith("t");
    EXPECT_EQ(calls, (QStringList{"b", "a", "c"}));
}

TEST(EventDispatcher, RemovalDuringDispatchIsSafe) {
    EventDispatcher dispatcher;
    QStringList calls;
    // Declared before the first listener so that its handler can capture it; it is filled in
    // afterwards.
    Subscription second;
    auto first = dispatcher.addEventListener("t", [&](Event&) {
        calls << "first";
        // The dispatch is already under way and second has not had its turn, yet it must be
        // skipped in this same pass.
        second.reset();
    });
    second = dispatcher.addEventListener("t", [&](Event&) { calls << "second"; });
    dispatcher.dispatchEventWith("t");
    dispatcher.dispatchEventWith("t");
    EXPECT_EQ(calls, (QStringList{"first", "first"}));
    EXPECT_TRUE(dispatcher.hasEventListener("t"));
    first.reset();
    EXPECT_FALSE(dispatcher.hasEventListener("t"));
}

TEST(EventDispatcher, SubscriptionOutlivingDispatcherIsHarmless) {
    auto captured = std::make_shared<int>(0);
    Subscription subscription;
    {
        EventDispatcher dispatcher;
        subscription = dispatcher.addEventListener("t", [captured](Event&) {});
    }
    // One owner left means the handler and its captured copy were destroyed with the dispatcher,
    // though the subscription still exists.
    EXPECT_EQ(captured.use_count(), 1) << "the listener goes with its dispatcher";
    EventDispatcher next;
    int calls = 0;
    auto kept = next.addEventListener("t", [&](Event&) { ++calls; });
    subscription.reset();
    EXPECT_FALSE(subscription);
    next.dispatchEventWith("t");
    EXPECT_EQ(calls, 1) << "a late reset touches no other dispatcher";
}

TEST(Signal, DisconnectWhileEmitting) {
    Signal<int> signal;
    int sum = 0;
    Lifetime lifetime;
    lifetime += signal.connect([&](int v) {
        sum += v;
        // Drops both connections in the middle of the first emission. The second handler would
        // have added 100, making 101, and the second notify must add nothing either.
        lifetime.clear();
    });
    lifetime += signal.connect([&](int v) { sum += 100 * v; });
    signal.notify(1);
    signal.notify(1);
    EXPECT_EQ(sum, 1);
}

TEST(ManualClock, TimersFireInOrderBeforeTheFrameAndCanBeCancelled) {
    support::ManualClock clock;
    QStringList calls;
    auto frame = clock.onEnterFrame([&](double s) { calls << QString("frame %1").arg(s); });
    auto late = clock.callLater(30, [&] { calls << QString("late@%1").arg(clock.now()); });
    auto early = clock.callLater(10, [&] { calls << QString("early@%1").arg(clock.now()); });
    auto cancelled = clock.callLater(5, [&] { calls << "cancelled"; });
    cancelled.reset();
    // The step to 20 passes the timer due at 10 and then gives a frame of 0.02 seconds; the step
    // to 40 does the same with the timer due at 30. Inside a timer the clock reads its due time,
    // not the end of the step.
    clock.advance(20);
    clock.advance(20);
    EXPECT_EQ(calls, (QStringList{"early@10", "frame 0.02", "late@30", "frame 0.02"}));
    EXPECT_EQ(clock.now(), 40);
}
