/*
 * Keeps mediators in step with the objects on one stage. Rules pair a class of view with a
 * mediator; records tie a view, the rule that matched it and the mediator made. Stage signals and
 * tree walks lead to mediate(), which adds at most one record per object and rule, and to
 * unmediate(), which takes records out. Mediators' onRegister() and onRemove() may call back into
 * the map, so loops work on copies or search the records again after each step.
 */
#include "mvc/MediatorMap.h"

#include "mvc/internal/Logging.h"

#include <algorithm>

namespace mvc {

MediatorMap::MediatorMap(runtime::EventDispatcher& bus, Injector& injector)
    : _bus(bus)
    , _injector(injector) {}

MediatorMap::~MediatorMap() {
    // Disconnected first, so no stage signal reaches the map while it is torn down. The records
    // then move to a local, which leaves _records empty while the mediators are released.
    _lifetime.clear();
    std::vector<Record> records = std::move(_records);
    _records.clear();
    for (auto& record : records)
        Mediator::release(std::move(record.mediator));
}

void MediatorMap::addRule(std::type_index view, std::type_index mediator,
                          std::function<bool(display::DisplayObject*)> matches,
                          std::function<std::unique_ptr<Mediator>()> make) {
    // Only the pair must be unique: one view class may have several rules, each with another
    // mediator.
    for (const auto& rule : _rules)
        if (rule->view == view && rule->mediator == mediator) {
            qCDebug(lcMvc).noquote() << typeName(view) << "is mapped to" << typeName(mediator) << "already";
            return;
        }
    // Shared, because records keep their rule after it has left _rules, and they compare rules by
    // address.
    auto rule = std::make_shared<const Rule>(Rule{view, mediator, std::move(matches), std::move(make)});
    _rules.push_back(rule);
    if (display::Stage* stage = _stage.get()) mediateTree(stage, rule);
}

void MediatorMap::removeRules(std::type_index view) {
    // The rules leave _rules before any onRemove() runs, so an object added from there is not
    // mediated by them again. This list keeps them alive until their records are gone.
    std::vector<std::shared_ptr<const Rule>> removed;
    std::erase_if(_rules, [&](const auto& rule) {
        if (rule->view != view) return false;
        removed.push_back(rule);
        return true;
    });
    for (const auto& rule : removed)
        while (true) {
            // Searched afresh each round, as onRemove() may have changed the records. A view that
            // is gone yields null, which unmediate() matches as well, so the loop still ends.
            auto it = std::find_if(_records.begin(), _records.end(),
                                   [&](const Record& r) { return r.rule == rule; });
            if (it == _records.end()) break;
            unmediate(it->view.get(), rule.get());
        }
}

const MediatorMap::Rule* MediatorMap::findRule(std::type_index view) const {
    for (const auto& rule : _rules)
        if (rule->view == view) return rule.get();
    return nullptr;
}

void MediatorMap::setStage(display::Stage* stage) {
    if (stage == _stage.get()) return;
    // The old stage's signals go first, so changes that onRemove() makes there mediate nothing
    // through them.
    _lifetime.clear();
    while (!_records.empty())
        unmediate(_records.front().view.get(), nullptr);
    _stage = stage;
    if (!stage) return;
    _lifetime +=
        stage->objectAdded.connect([this](display::DisplayObject* object) { mediateObject(object); });
    _lifetime +=
        stage->objectRemoved.connect([this](display::DisplayObject* object) { unmediate(object, nullptr); });
    mediateTree(stage, nullptr);
}

Mediator* MediatorMap::mediatorOf(const display::DisplayObject* view) const {
    for (const auto& record : _records)
        if (record.view.get() == view) return record.mediator.get();
    return nullptr;
}

void MediatorMap::mediateTree(display::DisplayObject* top, const std::shared_ptr<const Rule>& onlyRule) {
    // Parents first; a mediator's onRegister may change the tree, so every object is checked when reached.
    std::vector<display::WeakRef<display::DisplayObject>> pending{top};
    while (!pending.empty()) {
        display::DisplayObject* object = pending.back().get();
        pending.pop_back();
        if (!object || object->stage() != _stage.get()) continue;
        if (onlyRule)
            mediate(object, onlyRule);
        else
            mediateObject(object);
        // Read after the object was mediated, so children added by onRegister() are included. They
        // are pushed last to first because the back is popped first: of A, B and C, A and its
        // subtree come before B.
        if (auto sprite = dynamic_cast<display::Sprite*>(object))
            for (int i = sprite->numChildren() - 1; i >= 0; --i)
                pending.emplace_back(sprite->getChildAt(i));
    }
}

void MediatorMap::mediateObject(display::DisplayObject* object) {
    const auto rules = _rules; // onRegister() may map more views
    for (const auto& rule : rules)
        mediate(object, rule);
}

bool MediatorMap::isMediated(const display::DisplayObject* object, const Rule* rule) const {
    return std::any_of(_records.begin(), _records.end(),
                       [&](const Record& r) { return r.view.get() == object && r.rule.get() == rule; });
}

void MediatorMap::mediate(display::DisplayObject* object, const std::shared_ptr<const Rule>& rule) {
    display::WeakRef<display::DisplayObject> view(object);
    // Checked for each rule: an earlier rule's onRegister() may have taken the object off the
    // stage, and a tree walk may reach an object that objectAdded has already handled.
    if (!view || view->stage() != _stage.get() || !rule->matches(object) || isMediated(object, rule.get()))
        return;
    std::unique_ptr<Mediator> mediator = rule->make();
    mediator->_view = view;
    mediator->_eventDispatcher = &_bus;
    Injection injection(_injector, nullptr);
    mediator->inject(injection);
    // The mediator dies here without a record, so neither onRegister() nor onRemove() runs, and a
    // later attempt can succeed.
    if (!injection.complete()) {
        qCDebug(lcMvc).noquote() << typeName(rule->mediator) << "not made:" << injection.failure();
        return;
    }
    Mediator* raw = mediator.get();
    // Recorded before onRegister(), so a nested walk finds the pair and makes no second mediator.
    // The raw pointer is used afterwards because nested calls may move the records.
    _records.push_back({object, rule, std::move(mediator)});
    Mediator::BusyScope busy(raw);
    raw->onRegister();
}

void MediatorMap::unmediate(const display::DisplayObject* object, const Rule* onlyRule) {
    // One at a time: onRemove() may change the records.
    while (true) {
        auto it = std::find_if(_records.begin(), _records.end(), [&](const Record& r) {
            return r.view.get() == object && (!onlyRule || r.rule.get() == onlyRule);
        });
        if (it == _records.end()) return;
        // Taken out of the records before onRemove(), so a nested unmediate() cannot find it and
        // remove it twice.
        std::unique_ptr<Mediator> mediator = std::move(it->mediator);
        _records.erase(it);
        {
            Mediator::BusyScope busy(mediator.get());
            mediator->onRemove();
        }
        Mediator::release(std::move(mediator));
    }
}

} // namespace mvc
