/*
 * Checks how the injector makes, shares and drops singletons behind interfaces. A mapping just
 * stores how to make the object; the first getInstance call makes it, and later calls return the
 * same pointer. An instance belongs to the injector and goes with it, the latest made first.
 * Objects that are actors are given the event bus on the way, and a request that cannot be met
 * yields null plus a log line.
 */
#include "mvc/Injector.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace mvc;

namespace {

QStringList lifeLog;

struct IFirst {
    virtual ~IFirst() = default;
};
struct ISecond {
    virtual ~ISecond() = default;
};
struct IMissing {
    virtual ~IMissing() = default;
};

struct First : IFirst {
    First() { lifeLog << "make first"; }
    ~First() override { lifeLog << "drop first"; }
};
struct Second : ISecond {
    Second() { lifeLog << "make second"; }
    ~Second() override { lifeLog << "drop second"; }
};

struct IStore {
    virtual ~IStore() = default;
    virtual void save() = 0;
};
// An actor implementing an interface; the interface comes first, so the actor part sits at an offset.
class Store : public IStore, public Actor {
public:
    void save() override {
        runtime::Event saved("saved");
        dispatch(saved);
    }
};

} // namespace

TEST(Injector, SingletonsAreMadeOnFirstRequestSharedAndDroppedLatestFirst) {
    // The log is a global, and entries left from earlier would break the exact comparison at the
    // end.
    lifeLog.clear();
    {
        Injector injector;
        injector.mapSingletonOf<IFirst, First>();
        injector.mapSingletonOf<ISecond, Second>();
        EXPECT_TRUE(lifeLog.isEmpty());
        EXPECT_FALSE(injector.hasInstance<IFirst>());

        // Requested in the reverse of the mapping order, so the log can tell the two apart: second
        // is made first and therefore dropped last.
        ISecond* second = injector.getInstance<ISecond>();
        IFirst* first = injector.getInstance<IFirst>();
        EXPECT_EQ(injector.getInstance<IFirst>(), first);
        EXPECT_EQ(injector.getInstance<ISecond>(), second);
        EXPECT_TRUE(injector.hasInstance<IFirst>());

        injector.mapSingletonOf<IFirst>([] { return std::make_unique<First>(); });
        EXPECT_EQ(injector.getInstance<IFirst>(), first) << "a made instance survives remapping";
    }
    EXPECT_EQ(lifeLog, (QStringList{"make second", "make first", "drop first", "drop second"}));
}

TEST(Injector, AnActorGetsTheBusBeforeItIsHandedOut) {
    runtime::EventDispatcher bus;
    Injector injector(&bus);
    Store* made = nullptr;
    injector.mapSingletonOf<IStore>([&] {
        auto store = std::make_unique<Store>();
        made = store.get();
        return store;
    });
    int heard = 0;
    auto subscription = bus.addEventListener("saved", [&](runtime::Event&) { ++heard; });

    IStore* store = injector.getInstance<IStore>();
    // Comparing as IStore* shows that finding the actor part did not shift the pointer handed out.
    ASSERT_EQ(store, static_cast<IStore*>(made));
    EXPECT_EQ(made->eventDispatcher(), &bus);
    store->save();
    EXPECT_EQ(heard, 1);
}

TEST(Injector, WhatCannotBeMadeIsNullWithADebugLine) {
    support::LogCapture log;
    Injector injector;
    EXPECT_EQ(injector.getInstance<IMissing>(), nullptr);
    EXPECT_TRUE(log.contains("no class mapped for") && log.contains("IMissing"));

    injector.mapSingletonOf<IFirst>([] { return std::unique_ptr<IFirst>(); });
    EXPECT_EQ(injector.getInstance<IFirst>(), nullptr);
    EXPECT_TRUE(log.contains("made nothing"));

    // A factory that asks for its own interface gets null instead of recursing.
    IMissing* inner = reinterpret_cast<IMissing*>(1);
    // The marker 1 in inner is not null, so a null afterwards proves that the nested request ran
    // and was turned away. The outer request still gets its object.
    injector.mapSingletonOf<IMissing>([&]() -> std::unique_ptr<IMissing> {
        inner = injector.getInstance<IMissing>();
        return std::make_unique<IMissing>();
    });
    EXPECT_NE(injector.getInstance<IMissing>(), nullptr);
    EXPECT_EQ(inner, nullptr);
}
