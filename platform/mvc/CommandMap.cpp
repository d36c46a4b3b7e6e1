/*
 * Ties event types on the bus to command classes. Adding a mapping subscribes one listener for
 * that pair of type and class, and the listener passes its event to run(), which makes, fills and
 * executes the command. A mapping owns its subscription, so erasing the mapping is what ends the
 * listening.
 */
#include "mvc/CommandMap.h"

#include "mvc/internal/Logging.h"

#include <algorithm>

namespace mvc {

CommandMap::CommandMap(runtime::EventDispatcher& bus, Injector& injector)
    : _bus(bus)
    , _injector(injector) {}

CommandMap::~CommandMap() = default;

void CommandMap::addMapping(const QString& type, std::type_index command, Factory factory) {
    // The pair must be unique, or one event would run the same command twice; one class may still
    // serve several types.
    if (findMapping(type, command)) {
        qCDebug(lcMvc).noquote() << typeName(command) << "is mapped to" << type << "already";
        return;
    }
    // The listener keeps what it needs by value: a command may unmap its own type while it runs.
    auto listener = [&bus = _bus, &injector = _injector, command, factory = std::move(factory)](
                        runtime::Event& event) { run(bus, injector, command, factory, event); };
    _mappings.push_back({type, command, _bus.addEventListener(type, std::move(listener))});
}

void CommandMap::run(runtime::EventDispatcher& bus, Injector& injector, std::type_index command,
                     const Factory& factory, runtime::Event& event) {
    std::unique_ptr<Command> instance = factory();
    // Set ahead of inject(), so that a command can dispatch from there on.
    instance->_eventDispatcher = &bus;
    Injection injection(injector, &event);
    instance->inject(injection);
    if (!injection.complete()) {
        qCDebug(lcMvc).noquote() << typeName(command) << "for" << event.type()
                                 << "not run:" << injection.failure();
        return;
    }
    instance->execute();
}

void CommandMap::unmapEvent(const QString& type) {
    removeMappings(type, std::nullopt);
}

// Without a command the type alone decides: with A and B mapped to one type, nullopt erases both,
// while A's type index leaves B.
void CommandMap::removeMappings(const QString& type, std::optional<std::type_index> command) {
    std::erase_if(_mappings,
                  [&](const Mapping& m) { return m.type == type && (!command || m.command == *command); });
}

bool CommandMap::hasEventCommand(const QString& type) const {
    return std::any_of(_mappings.begin(), _mappings.end(), [&](const Mapping& m) { return m.type == type; });
}

const CommandMap::Mapping* CommandMap::findMapping(const QString& type, std::type_index command) const {
    for (const auto& m : _mappings)
        if (m.type == type && m.command == command) return &m;
    return nullptr;
}

} // namespace mvc
