#pragma once

#include "mvc/Command.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace mvc {

// Maps bus event types to command classes, by type alone: every event of a mapped type, whatever its
// class, gets a fresh command that is injected, executed once and dropped, before the dispatch returns.
class CommandMap {
public:
    CommandMap(runtime::EventDispatcher& bus, Injector& injector);
    ~CommandMap();
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    template <class C> void mapEvent(const QString& type) {
        static_assert(std::is_base_of_v<Command, C>, "a command derives from mvc::Command");
        addMapping(type, typeid(C), [] { return std::unique_ptr<Command>(std::make_unique<C>()); });
    }

    // Every command of the type, or only the one of class C.
    void unmapEvent(const QString& type);
    template <class C> void unmapEvent(const QString& type) { removeMappings(type, typeid(C)); }

    bool hasEventCommand(const QString& type) const;
    template <class C> bool hasEventCommand(const QString& type) const {
        return findMapping(type, typeid(C)) != nullptr;
    }

private:
    using Factory = std::function<std::unique_ptr<Command>()>;
    struct Mapping {
        QString type;
        std::type_index command;
        runtime::Subscription subscription;
    };

    void addMapping(const QString& type, std::type_index command, Factory factory);
    void removeMappings(const QString& type, std::optional<std::type_index> command);
    const Mapping* findMapping(const QString& type, std::type_index command) const;
    static void run(runtime::EventDispatcher& bus, Injector& injector, std::type_index command,
                    const Factory& factory, runtime::Event& event);

    runtime::EventDispatcher& _bus;
    Injector& _injector;
    std::vector<Mapping> _mappings;
};

} // namespace mvc
