/*
 * Checks how CommandMap turns events on a dispatcher into short-lived commands whose collaborators
 * an Injector fills. The tests map command classes to event types, dispatch on the bus and read
 * back what ran from the global trace and two counters. These are global because the map makes the
 * commands itself, so a test cannot hand them a reference. SetUp resets them before a test runs.
 */
#include "mvc/CommandMap.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace mvc;

namespace {

QStringList trace;
int liveCommands = 0;
int madeCommands = 0;

class EventSpecial : public runtime::Event {
public:
    explicit EventSpecial(const QString& type, QString note = {})
        : Event(type)
        , _note(std::move(note)) {}
    const QString& note() const { return _note; }

private:
    QString _note;
};

struct IService {
    virtual ~IService() = default;
    virtual void call(const QString& what) = 0;
};
struct Service : IService {
    // Traced so that tests can see when, and how often, the singleton is made.
    Service() { trace << "service made"; }
    void call(const QString& what) override { trace << "service " + what; }
};
// SetUp maps nothing to this interface, so a request for it has to fail.
struct IMissing {
    virtual ~IMissing() = default;
};

// madeCommands only grows, while liveCommands falls again on destruction; together they show that
// commands are made afresh and dropped.
struct Counted : Command {
    Counted() {
        ++liveCommands;
        ++madeCommands;
    }
    ~Counted() override { --liveCommands; }
};

struct CommandWithCollaborators : Counted {
    IService* service = nullptr;
    EventSpecial* event = nullptr;
    void inject(Injection& in) override { in(service, event); }
    // Uses both pointers unchecked: a command runs only once its collaborators have been filled.
    void execute() override { service->call(event->note()); }
};

struct CommandMissingInterface : Counted {
    IMissing* missing = nullptr;
    IService* service = nullptr;
    void inject(Injection& in) override { in(missing, service); }
    void execute() override { trace << "ran"; }
};

struct CommandOnAnyEvent : Counted {
    void execute() override { trace << "any"; }
};

// Sends a second event from inside its run; it is handled before the run goes on.
struct CommandChaining : Counted {
    void execute() override {
        trace << "outer begins";
        EventSpecial inner("inner", "from outer");
        // The event can live on the stack, since dispatch returns only after it has been handled.
        dispatch(inner);
        trace << "outer ends";
    }
};

struct CommandUnmappingItself : Counted {
    // Static because the map constructs the command; the test sets it before dispatching.
    static inline CommandMap* map = nullptr;
    void execute() override {
        // Removes the mapping in the middle of the run, which must still reach the next line.
        map->unmapEvent("once");
        trace << "once";
    }
};

class CommandMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        liveCommands = 0;
        madeCommands = 0;
        injector.mapSingletonOf<IService, Service>();
    }
    // The order matters: injector and commands are built from bus, so it is constructed first and
    // destroyed last.
    runtime::EventDispatcher bus;
    Injector injector{&bus};
    CommandMap commands{bus, injector};
};

} // namespace

TEST_F(CommandMapTest, EachEventGetsAFreshCommandWithItsEventAndTheSingletons) {
    commands.mapEvent<CommandWithCollaborators>("request");
    EXPECT_TRUE(commands.hasEventCommand("request"));
    EXPECT_TRUE(commands.hasEventCommand<CommandWithCollaborators>("request"));

    EventSpecial first("request", "one");
    bus.dispatchEvent(first);
    EventSpecial second("request", "two");
    bus.dispatchEvent(second);

    EXPECT_EQ(trace, (QStringList{"service made", "service one", "service two"}));
    EXPECT_EQ(madeCommands, 2) << "a fresh command per event";
    EXPECT_EQ(liveCommands, 0) << "commands are dropped after their run";
}

TEST_F(CommandMapTest, ACommandWhoseCollaboratorCannotBeFilledIsNotRun) {
    commands.mapEvent<CommandWithCollaborators>("request");
    commands.mapEvent<CommandMissingInterface>("missing");
    struct Case {
        const char* name;
        std::function<void()> send;
        QString line;
    };
    // dispatchEventWith sends a plain runtime::Event, which cannot fill the EventSpecial pointer.
    // In the second case the interface is what cannot be filled.
    const Case cases[] = {
        {"event of another class", [&] { bus.dispatchEventWith("request"); }, "is a runtime::Event, not a"},
        {"unmapped interface", [&] { bus.dispatchEventWith("missing"); }, "no instance of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case, so that lines logged by the first cannot satisfy the second.
        support::LogCapture log;
        trace.clear();
        c.send();
        EXPECT_TRUE(trace.isEmpty()) << trace.join(", ").toStdString(); // nor is a later collaborator made
        EXPECT_TRUE(log.contains("not run")) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains(c.line)) << log.lines().join("\n").toStdString();
    }
    // CommandWithCollaborators names the service before the event, yet even there the singleton
    // must not have been made.
    EXPECT_FALSE(injector.hasInstance<IService>());
    EXPECT_EQ(liveCommands, 0);
}

TEST_F(CommandMapTest, DispatchRunsListenersAndCommandsBeforeItReturnsAlsoFromInsideACommand) {
    commands.mapEvent<CommandChaining>("outer");
    commands.mapEvent<CommandWithCollaborators>("inner");
    runtime::Lifetime listeners;
    listeners += bus.addEventListener("outer", [](runtime::Event&) { trace << "outer listener"; });
    listeners += bus.addEventListener("inner", [](runtime::Event&) { trace << "inner listener"; });

    bus.dispatchEventWith("outer");
    trace << "returned";

    // Receivers of one event run in an order of their own; what an event sends is handled inside its run.
    const qsizetype begins = trace.indexOf("outer begins"), ends = trace.indexOf("outer ends");
    ASSERT_GE(begins, 0);
    // Keeps what lies strictly between the two marks: with begins at 1 and ends at 5, entries 2 to
    // 4. Sorting removes the free order of listener and command.
    QStringList inner = trace.mid(begins + 1, ends - begins - 1);
    inner.sort();
    EXPECT_EQ(inner.join(", "), "inner listener, service from outer, service made");
    // Sorting also lost the order that does matter, so it is checked on the unsorted trace.
    EXPECT_TRUE(trace.indexOf("service made") < trace.indexOf("service from outer"));
    EXPECT_TRUE(trace.contains("outer listener"));
    EXPECT_EQ(trace.last(), "returned");
    // Two outer marks, the outer listener, three inner entries and "returned" make 7, so nothing
    // ran twice.
    EXPECT_EQ(trace.size(), 7) << trace.join(", ").toStdString();
}

TEST_F(CommandMapTest, MappingIsByTypeAloneAndCanBeUndoneEvenFromInsideTheCommand) {
    commands.mapEvent<CommandOnAnyEvent>("any");
    bus.dispatchEventWith("any");
    // Same type but another event class: the command asks for no event, so it runs again.
    EventSpecial special("any");
    bus.dispatchEvent(special);
    EXPECT_EQ(trace, (QStringList{"any", "any"}));

    commands.unmapEvent("any");
    EXPECT_FALSE(commands.hasEventCommand("any"));
    bus.dispatchEventWith("any");
    EXPECT_EQ(trace.size(), 2);

    CommandUnmappingItself::map = &commands;
    commands.mapEvent<CommandUnmappingItself>("once");
    bus.dispatchEventWith("once");
    bus.dispatchEventWith("once");
    EXPECT_EQ(trace.count("once"), 1);
    // Unmapping has to take the map's own listener off the bus as well.
    EXPECT_FALSE(bus.hasEventListener("once"));
}
