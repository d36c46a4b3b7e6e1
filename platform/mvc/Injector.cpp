/*
 * Makes the instance for an interface on its first request, stores it in the interface's slot and
 * returns that pointer from then on. The order of making is recorded for the destructor.
 */
#include "mvc/Injector.h"

#include "mvc/internal/Logging.h"

namespace mvc {

Injector::Injector(runtime::EventDispatcher* bus)
    : _bus(bus) {}

Injector::~Injector() {
    // The latest made goes first: it may use the ones made before it.
    while (!_madeOrder.empty()) {
        const std::type_index key = _madeOrder.back();
        _madeOrder.pop_back();
        Made made = std::move(_slots.at(key).made);
    }
}

void Injector::addMapping(std::type_index key, Recipe recipe) {
    Slot& slot = _slots[key];
    // Until the first request a new mapping replaces the recipe.
    if (slot.made.instance || slot.making) {
        qCDebug(lcMvc).noquote() << typeName(key) << "is made already; its mapping stays";
        return;
    }
    slot.recipe = std::move(recipe);
}

void* Injector::instanceOf(std::type_index key) {
    auto it = _slots.find(key);
    if (it == _slots.end()) {
        qCDebug(lcMvc).noquote() << "no class mapped for" << typeName(key);
        return nullptr;
    }
    Slot& slot = it->second; // element references survive rehashing
    if (slot.made.instance) return slot.made.instance;
    if (slot.making) {
        qCDebug(lcMvc).noquote() << typeName(key) << "is asked for while it is being made";
        return nullptr;
    }
    // A recipe may ask this injector for other instances; the flag makes a circular request end in
    // null instead of endless recursion.
    slot.making = true;
    Made made = slot.recipe();
    slot.making = false;
    if (!made.instance) {
        qCDebug(lcMvc).noquote() << "the factory of" << typeName(key) << "made nothing";
        return nullptr;
    }
    if (made.actor) made.actor->setEventDispatcher(_bus);
    slot.made = std::move(made);
    // Recorded after the recipe returns: if A's recipe asks for B, the order is B, A, and A is
    // destroyed first.
    _madeOrder.push_back(key);
    return slot.made.instance;
}

} // namespace mvc
