#pragma once

#include "display/Events.h"
#include "display/Sprite.h"
#include "runtime/Subscription.h"

#include <memory>

namespace display {

// Keeps one display object that goes on and off the display tree: it owns the object while it is off the
// tree, hands it to a container (or to another owner that puts it there) when it is added, and takes it
// back from its parent when it is removed; the object may ask for that itself by sending
// Events::TAKE_BACK on itself. Destroying the holder destroys an object it owns; one on the tree stays
// with the tree.
template <class T> class Holder {
public:
    Holder() = default;
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    // Keeps a new object (null for none); one kept before is destroyed, or forgotten on the tree.
    T* hold(std::unique_ptr<T> object) {
        _takeBackRequest.reset();
        _held = std::move(object);
        _object = _held.get();
        if (_held)
            _takeBackRequest =
                _held->addEventListener(Events::TAKE_BACK, [this](runtime::Event&) { takeBack(); });
        return _object.get();
    }

    // The object, on the tree or off it; null when there is none or it was destroyed on the tree.
    T* get() const { return _object.get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Whether the holder owns it now: it is off the tree.
    bool isHeld() const { return _held != nullptr; }

    // Adds the owned object to the container, on top or at the index; nothing when it is not owned here.
    T* addTo(Sprite& container) { return addTo(container, container.numChildren()); }
    T* addTo(Sprite& container, int index) {
        if (_held) container.addChildAt(std::move(_held), index);
        return get();
    }
    // Gives the owned object to another owner that puts it on the tree (the popup layer, a button's icon);
    // the holder still knows it and takes it back from there. Null when it is not owned here.
    std::unique_ptr<T> give() { return std::move(_held); }
    // Takes the object back from its parent; nothing when it is owned here already or has no parent.
    void takeBack() {
        T* object = get();
        if (_held || !object || !object->parent()) return;
        _held = object->parent()->takeChild(object);
    }

private:
    std::unique_ptr<T> _held;
    WeakRef<T> _object;
    runtime::Subscription _takeBackRequest;
};

} // namespace display
