/*
 * Checks that the mediator map ties a mediator's life to its view's time on the stage. Once a
 * class is mapped, a view of that class or a subclass gets a mediator when it arrives, or at once
 * if it is already there, and loses it on leaving or unmapping. The test mediator listens on the
 * shared bus and on its own view, and keeps static counts, so that its end can be checked after it
 * is gone. The fixture gives the map its stage before a test adds views.
 */
#include "mvc/MediatorMap.h"
#include "mvc/MediatorOf.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace mvc;

namespace {

class ViewA : public display::Sprite {};
class ViewB : public ViewA {};
class Other : public display::Sprite {};

class TapEvent : public runtime::Event {
public:
    TapEvent()
        : Event("tap") {}
};

// Counts its life and what reaches it; `serial` tells instances apart.
class MediatorA : public MediatorOf<ViewA> {
public:
    static inline int made = 0, removed = 0, destroyed = 0;
    static void reset() {
        // The statics outlive each test, so they start again here; serial then counts from 1 in
        // each test.
        made = removed = destroyed = 0;
        destroyedInListener = -1;
    }

    MediatorA()
        : serial(++made) {}
    ~MediatorA() override { ++destroyed; }

    void onRegister() override {
        MediatorOf::onRegister();
        addContextListener("ping", [this](runtime::Event&) { ++pings; });
        addViewListener<TapEvent>("tap", [this](TapEvent&) { ++taps; });
        addContextListener("leave", [this](runtime::Event&) {
            // takeChild hands the view to the static owner, so it survives while its mediator is
            // removed in the middle of this listener.
            taken = view()->parent()->takeChild(view());
            ++afterRemoval; // still alive: it is dropped when this listener returns
            // Stays 0 if the object outlived its own callback; the start value -1 would show that
            // this line never ran.
            destroyedInListener = destroyed;
        });
    }
    void onRemove() override {
        MediatorOf::onRemove();
        ++removed;
    }

    const int serial;
    int pings = 0, taps = 0, afterRemoval = 0;
    static inline int destroyedInListener = -1;
    static inline std::unique_ptr<ViewA> taken;
};

class MediatorMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        MediatorA::reset();
        map.setStage(&stage);
    }
    // Runs before the fixture's members are destroyed, so a view left in the static goes while the
    // stage, bus and map still exist.
    void TearDown() override { MediatorA::taken.reset(); }

    MediatorA* mediatorOf(const display::DisplayObject* view) { return map.mediatorOf<MediatorA>(view); }

    display::Stage stage{540, 960};
    runtime::EventDispatcher bus;
    Injector injector{&bus};
    // Declared last, so it is destroyed before the injector and the bus it was built with.
    MediatorMap map{bus, injector};
};

} // namespace

TEST_F(MediatorMapTest, AMediatorLivesExactlyWhileItsViewIsOnTheStage) {
    map.mapView<ViewA, MediatorA>();
    auto owned = std::make_unique<ViewA>();
    ViewA* view = owned.get();
    EXPECT_EQ(MediatorA::made, 0);

    stage.addChild(std::move(owned));
    MediatorA* mediator = mediatorOf(view);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->view(), view);
    bus.dispatchEventWith("ping");
    TapEvent tap;
    view->dispatchEvent(tap);
    EXPECT_EQ(mediator->pings, 1);
    EXPECT_EQ(mediator->taps, 1);

    owned = stage.takeChild(view);
    EXPECT_EQ(MediatorA::removed, 1);
    EXPECT_EQ(MediatorA::destroyed, 1);
    EXPECT_EQ(mediatorOf(view), nullptr);
    EXPECT_FALSE(bus.hasEventListener("ping")) << "bus listeners go with the mediator";
    EXPECT_FALSE(view->hasEventListener("tap")) << "view listeners go with the mediator";

    stage.addChild(std::move(owned));
    ASSERT_NE(mediatorOf(view), nullptr);
    EXPECT_EQ(mediatorOf(view)->serial, 2) << "a view that comes back gets a new mediator";
    EXPECT_EQ(map.mediatorCount(), 1);
}

TEST_F(MediatorMapTest, MediatesTheMappedClassAndItsSubclassesInsideSubtreesAndWhatIsAlreadyThere) {
    auto early = stage.addChild(std::make_unique<ViewA>()); // on the stage before the mapping
    map.mapView<ViewA, MediatorA>();
    EXPECT_NE(mediatorOf(early), nullptr);

    auto box = std::make_unique<display::Sprite>();
    auto derived = box->addChild(std::make_unique<ViewB>());
    auto other = box->addChild(std::make_unique<Other>());
    auto boxOnStage = stage.addChild(std::move(box));
    EXPECT_NE(mediatorOf(derived), nullptr);
    EXPECT_EQ(map.mediatorOf(other), nullptr);
    EXPECT_EQ(map.mediatorOf(boxOnStage), nullptr);
    // One for early and one for derived; the plain Sprite box and Other have no mapping.
    EXPECT_EQ(MediatorA::made, 2);

    boxOnStage->removeFromParent(); // the nested view leaves with its container
    EXPECT_EQ(MediatorA::removed, 1);
    EXPECT_EQ(map.mediatorCount(), 1);

    map.unmapView<ViewA>();
    EXPECT_FALSE(map.hasMapping<ViewA>());
    // The early view is still on the stage; unmapping alone ends its mediator and brings the count
    // from 1 to 2.
    EXPECT_EQ(MediatorA::removed, 2);
    EXPECT_EQ(map.mediatorCount(), 0);
}

TEST_F(MediatorMapTest, AViewsEventsReachOnlyItsOwnMediatorAndOnlyAsTheListenersClass) {
    map.mapView<ViewA, MediatorA>();
    auto first = stage.addChild(std::make_unique<ViewA>());
    auto second = stage.addChild(std::make_unique<ViewA>());

    TapEvent tap;
    first->dispatchEvent(tap);
    EXPECT_EQ(mediatorOf(first)->taps, 1);
    EXPECT_EQ(mediatorOf(second)->taps, 0);

    support::LogCapture log;
    second->dispatchEventWith("tap"); // a plain event: the typed listener skips it
    EXPECT_EQ(mediatorOf(second)->taps, 0);
    EXPECT_TRUE(log.contains("not a") && log.contains("TapEvent")) << log.lines().join("\n").toStdString();

    bus.dispatchEventWith("ping"); // the bus reaches both
    EXPECT_EQ(mediatorOf(first)->pings + mediatorOf(second)->pings, 2);
}

TEST_F(MediatorMapTest, AMediatorRemovedWhileItsOwnListenerRunsGoesWhenTheListenerReturns) {
    map.mapView<ViewA, MediatorA>();
    auto view = stage.addChild(std::make_unique<ViewA>());
    int laterListener = 0;
    auto later = bus.addEventListener("leave", [&](runtime::Event&) { ++laterListener; });

    bus.dispatchEventWith("leave");
    EXPECT_EQ(MediatorA::taken.get(), view);
    EXPECT_EQ(MediatorA::removed, 1);
    EXPECT_EQ(MediatorA::destroyedInListener, 0);
    EXPECT_EQ(MediatorA::destroyed, 1);
    EXPECT_EQ(laterListener, 1) << "the dispatch goes on to the other listeners";
    // The static still owns the view, so the pointer is valid here and the null answer comes from
    // the map.
    EXPECT_EQ(mediatorOf(view), nullptr);

    bus.dispatchEventWith("ping");
    EXPECT_FALSE(bus.hasEventListener("ping"));
}
