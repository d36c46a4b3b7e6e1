/*
 * Drives a mapped context through a real stage and checks that view, mediator, command and model
 * meet on one event bus. A press on the view becomes a request event carrying 7, which runs a
 * command; the command sets the injected model, and the model's change notice comes back to the
 * mediator. The context either starts by itself when its view reaches the stage or is started by
 * hand. The mappings are made in the startup override before the base startup runs.
 */
#include "mvc/Context.h"
#include "mvc/MediatorOf.h"

#include <gtest/gtest.h>

using namespace mvc;

namespace {

struct IModel {
    virtual ~IModel() = default;
    virtual void setValue(int value) = 0;
    virtual int value() const = 0;
};

class Model : public IModel, public Actor {
public:
    void setValue(int value) override {
        _value = value;
        runtime::Event changed("changed");
        dispatch(changed);
    }
    int value() const override { return _value; }

private:
    int _value = 0;
};

class EventRequest : public runtime::Event {
public:
    EventRequest(int value)
        : Event("request")
        , value(value) {}
    const int value;
};

struct CommandStore : Command {
    IModel* model = nullptr;
    EventRequest* event = nullptr;
    void inject(Injection& in) override { in(model, event); }
    void execute() override { model->setValue(event->value); }
};

class Root : public display::Sprite {};

// Relays the view's "press" to the bus and counts the model's change notices.
class RootMediator : public MediatorOf<Root> {
public:
    void onRegister() override {
        MediatorOf::onRegister();
        addViewListener("press", [this](runtime::Event&) {
            EventRequest request(7);
            dispatch(request);
        });
        addContextListener("changed", [this](runtime::Event&) { ++changes; });
    }
    int changes = 0;
};

class TestContext : public Context {
public:
    using Context::Context;
    void startup() override {
        ++startups;
        mediatorMap().mapView<Root, RootMediator>();
        // Read before Context::startup() runs, so a true value shows that mapView itself mediated
        // a view already on the stage.
        mediatedAtMapping = mediatorMap().mediatorOf(contextView()) != nullptr;
        injector().mapSingletonOf<IModel, Model>();
        commandMap().mapEvent<CommandStore>("request");
        Context::startup();
    }
    int startups = 0;
    bool mediatedAtMapping = false;
};

// Like the app's root: the view makes and owns its context.
class OwningRoot : public Root {
public:
    OwningRoot()
        : context(std::make_unique<TestContext>(this)) {}
    // Destroyed before the Root base, so the view part that the context was given still exists
    // while the context goes.
    std::unique_ptr<TestContext> context;
};

} // namespace

TEST(Context, StartsOnceWhenItsViewReachesTheStageAndWiresViewsCommandsAndSingletonsOnOneBus) {
    display::Stage stage(540, 960);
    auto owned = std::make_unique<OwningRoot>();
    OwningRoot* root = owned.get();
    TestContext& context = *root->context;
    EXPECT_FALSE(context.isStarted());

    stage.addChild(std::move(owned));
    EXPECT_EQ(context.startups, 1);
    EXPECT_TRUE(context.mediatedAtMapping) << "the context view is mediated as soon as it is mapped";
    EXPECT_FALSE(context.injector().hasInstance<IModel>());

    // The command's injection is the first request for IModel, so the model is made within this
    // press.
    root->dispatchEventWith("press");
    auto mediator = context.mediatorMap().mediatorOf<RootMediator>(root);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(context.injector().getInstance<IModel>()->value(), 7);
    EXPECT_EQ(mediator->changes, 1) << "the model's notice came back within the press";

    // Leaving the stage drops the mediator but not the context: startups stays 1, and the mediator
    // made on return counts from 0, so the second press gives 1, not 2.
    owned = stage.takeChild(root);
    stage.addChild(std::move(owned));
    EXPECT_EQ(context.startups, 1);
    root->dispatchEventWith("press");
    EXPECT_EQ(context.mediatorMap().mediatorOf<RootMediator>(root)->changes, 1) << "a new mediator";
}

TEST(Context, AViewOnTheStageAlreadyStartsThroughMakeOrByHand) {
    display::Stage stage(540, 960);
    auto first = stage.addChild(std::make_unique<Root>());
    auto made = Context::make<TestContext>(first);
    EXPECT_EQ(made->startups, 1);
    EXPECT_TRUE(made->mediatedAtMapping);

    auto second = std::make_unique<Root>();
    // The false keeps the context from starting when its view arrives on the stage.
    TestContext manual(second.get(), false);
    Root* secondOnStage = stage.addChild(std::move(second));
    EXPECT_FALSE(manual.isStarted());
    manual.startup();
    EXPECT_TRUE(manual.isStarted());
    EXPECT_NE(manual.mediatorMap().mediatorOf(secondOnStage), nullptr);
}
