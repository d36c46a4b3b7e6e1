#pragma once

#include "display/Stage.h"
#include "mvc/Mediator.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace mvc {

// Maps view classes to mediator classes. A display object of a mapped class (or one derived from it) that
// enters the stage gets a fresh mediator, registered at once; when it leaves, the mediator is removed
// with all its listeners. Objects already on the stage are mediated when the mapping or the stage is set.
class MediatorMap {
public:
    MediatorMap(runtime::EventDispatcher& bus, Injector& injector);
    // Mediators still registered are dropped without onRemove(): their views may be gone already.
    ~MediatorMap();
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    template <class ViewT, class MediatorT> void mapView() {
        static_assert(std::is_base_of_v<display::DisplayObject, ViewT>, "a view is a display object");
        static_assert(std::is_base_of_v<Mediator, MediatorT>, "a mediator derives from mvc::Mediator");
        if constexpr (requires { typename MediatorT::ViewType; })
            static_assert(std::is_base_of_v<typename MediatorT::ViewType, ViewT>,
                          "the mediator's view class must be the mapped view class or one of its bases");
        addRule(
            typeid(ViewT), typeid(MediatorT),
            [](display::DisplayObject* object) { return dynamic_cast<ViewT*>(object) != nullptr; },
            [] { return std::unique_ptr<Mediator>(std::make_unique<MediatorT>()); });
    }

    // Drops the mappings of the view class; their mediators are removed.
    template <class ViewT> void unmapView() { removeRules(typeid(ViewT)); }

    template <class ViewT> bool hasMapping() const { return findRule(typeid(ViewT)) != nullptr; }

    // Watches this stage (a null stage stops watching) and mediates what is on it now; the mediators of
    // the stage watched before are removed.
    void setStage(display::Stage* stage);
    display::Stage* stage() const { return _stage.get(); }

    // The first mediator of the view, or null.
    Mediator* mediatorOf(const display::DisplayObject* view) const;
    template <class M> M* mediatorOf(const display::DisplayObject* view) const {
        for (const auto& record : _records)
            if (record.view.get() == view)
                if (auto typed = dynamic_cast<M*>(record.mediator.get())) return typed;
        return nullptr;
    }
    int mediatorCount() const { return static_cast<int>(_records.size()); }

private:
    struct Rule {
        std::type_index view;
        std::type_index mediator;
        std::function<bool(display::DisplayObject*)> matches;
        std::function<std::unique_ptr<Mediator>()> make;
    };
    struct Record {
        display::WeakRef<const display::DisplayObject> view;
        std::shared_ptr<const Rule> rule;
        std::unique_ptr<Mediator> mediator;
    };

    void addRule(std::type_index view, std::type_index mediator,
                 std::function<bool(display::DisplayObject*)> matches,
                 std::function<std::unique_ptr<Mediator>()> make);
    void removeRules(std::type_index view);
    const Rule* findRule(std::type_index view) const;

    void mediateTree(display::DisplayObject* top, const std::shared_ptr<const Rule>& onlyRule);
    void mediateObject(display::DisplayObject* object);
    void mediate(display::DisplayObject* object, const std::shared_ptr<const Rule>& rule);
    void unmediate(const display::DisplayObject* object, const Rule* onlyRule);
    bool isMediated(const display::DisplayObject* object, const Rule* rule) const;

    runtime::EventDispatcher& _bus;
    Injector& _injector;
    std::vector<std::shared_ptr<const Rule>> _rules;
    std::vector<Record> _records;
    display::WeakRef<display::Stage> _stage;
    runtime::Lifetime _lifetime;
};

} // namespace mvc
