/*
 * Keeps an ordered list of owned children, and draws, measures and hit-tests through it by way of
 * their transformation matrices. List order is drawing order, so hit tests walk it backwards.
 * Adding inserts the child first and then tells listeners; removing tells them while the child is
 * still attached and detaches it afterwards. Listeners may move or destroy objects, so weak
 * references are held across the events and indexes are looked up again.
 */
#include "display/Sprite.h"

#include "display/Events.h"
#include "display/Stage.h"

#include <QPainter>

#include <algorithm>

namespace display {

namespace {

// Depth first, each parent before its children.
void collectSubtree(DisplayObject* object, std::vector<WeakRef<DisplayObject>>& out) {
    out.emplace_back(object);
    if (auto sprite = dynamic_cast<Sprite*>(object))
        for (int i = 0; i < sprite->numChildren(); ++i)
            collectSubtree(sprite->getChildAt(i), out);
}

// ADDED_TO_STAGE or REMOVED_FROM_STAGE to each object of the subtree, and the stage's signal.
void broadcastStageChange(DisplayObject* top, Stage* stage, bool added) {
    // The subtree is listed before any event goes out, since listeners may change the child lists;
    // objects destroyed meanwhile are skipped through their weak references.
    std::vector<WeakRef<DisplayObject>> subtree;
    collectSubtree(top, subtree);
    WeakRef<DisplayObject> stageRef(stage);
    for (const auto& ref : subtree) {
        DisplayObject* object = ref.get();
        if (!object || !stageRef) continue;
        // The stage's signal comes before the object's own event on entering and after it on
        // leaving, so the object's listeners run between the two signals.
        if (added) {
            stage->objectAdded.notify(object);
            if (auto alive = ref.get()) alive->dispatchEventWith(Events::ADDED_TO_STAGE);
        } else {
            object->dispatchEventWith(Events::REMOVED_FROM_STAGE);
            if (auto alive = ref.get(); alive && stageRef) stage->objectRemoved.notify(alive);
        }
    }
}

} // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Children go first, the last on top first, each knowing it has no parent any more.
    while (!_children.empty()) {
        // Taken out of the list before it is destroyed at the end of the round, so the list does
        // not hold a dying child.
        auto child = std::move(_children.back());
        _children.pop_back();
        child->_parent = nullptr;
    }
}

DisplayObject* Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

DisplayObject* Sprite::getChildByName(const QString& name) const {
    // Direct children only; when names repeat, the lowest one in drawing order wins.
    for (const auto& child : _children)
        if (child->name() == name) return child.get();
    return nullptr;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (_children[static_cast<size_t>(i)].get() == child) return i;
    return -1;
}

bool Sprite::contains(const DisplayObject* object) const {
    // Climbs from the object through its parents, so a sprite contains itself, and null gives
    // false.
    for (; object; object = object->parent())
        if (object == this) return true;
    return false;
}

void Sprite::insertChild(std::unique_ptr<DisplayObject> child, int index) {
    if (!child) return;
    if (child->_parent) {
        qCWarning(lcDisplay) << "a child that has a parent cannot be added again";
        return;
    }
    // Out-of-range indexes go to the nearest end: with 3 children, -1 becomes 0 and 99 becomes 3.
    index = std::clamp(index, 0, numChildren());
    DisplayObject* raw = child.get();
    raw->_parent = this;
    _children.insert(_children.begin() + index, std::move(child));
    raw->requestRedraw();
    WeakRef<DisplayObject> ref(raw);
    raw->dispatchEventWith(Events::ADDED, true);
    // An ADDED listener may have destroyed the child.
    if (!ref) return;
    if (Stage* s = stage()) broadcastStageChange(raw, s, true);
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) return;
    // The index is the final position, counted after the child is taken out: moving A to 1 in A,
    // B, C gives B, A, C.
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    auto owned = std::move(_children[static_cast<size_t>(from)]);
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + index, std::move(owned));
    // Only where the moved child lies can the order show.
    child->requestRedraw();
}

void Sprite::swapChildren(DisplayObject* a, DisplayObject* b) {
    const int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(_children[static_cast<size_t>(ia)], _children[static_cast<size_t>(ib)]);
    a->requestRedraw();
    b->requestRedraw();
}

std::unique_ptr<DisplayObject> Sprite::removeChild(DisplayObject* child) {
    // For an object that is not a child the index is -1, which removeChildAt() answers with null.
    return removeChildAt(getChildIndex(child));
}

std::unique_ptr<DisplayObject> Sprite::removeChildAt(int index) {
    DisplayObject* child = getChildAt(index);
    if (!child) return nullptr;
    WeakRef<DisplayObject> ref(child);
    WeakRef<Sprite> self(this);
    child->dispatchEventWith(Events::REMOVED, true);
    if (ref && self)
        if (Stage* s = stage()) broadcastStageChange(child, s, false);
    if (!ref || !self) return nullptr;
    // Listeners may have moved it meanwhile.
    index = getChildIndex(child);
    if (index < 0) return nullptr;
    // Requested while the child still has its parent, before the detach below.
    child->requestRedraw();
    auto owned = std::move(_children[static_cast<size_t>(index)]);
    _children.erase(_children.begin() + index);
    owned->_parent = nullptr;
    return owned;
}

void Sprite::removeChildren() {
    // The returned pointer is dropped, which destroys the child; the count is read anew each round
    // because listeners may change the list.
    while (numChildren() > 0)
        removeChildAt(numChildren() - 1);
}

void Sprite::setClipRect(std::optional<QRectF> rect) {
    if (_clipRect == rect) return;
    // Both the old and the new clip need drawing: one may hide what the other showed.
    requestRedraw();
    _clipRect = rect;
    requestRedraw();
}

DisplayObject* Sprite::hitTest(QPointF localPoint) {
    if (!visible() || !touchable()) return nullptr;
    if (_clipRect && !_clipRect->contains(localPoint)) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = _children[static_cast<size_t>(i)].get();
        if (!child->visible() || !child->touchable()) continue;
        bool invertible = false;
        // The inverse takes the point into the child's space: for a child at x = 10 with scale 2,
        // x = 30 becomes (30 - 10) / 2 = 10. A child scaled to 0 has no inverse and cannot be hit.
        const QPointF childPoint = child->transformationMatrix().inverted(&invertible).map(localPoint);
        if (!invertible) continue;
        if (DisplayObject* hit = child->hitTest(childPoint)) return hit;
    }
    return nullptr;
}

QRectF Sprite::localBounds() const {
    QRectF united;
    bool first = true;
    for (const auto& child : _children) {
        const QRectF childBounds = child->transformationMatrix().mapRect(child->localBounds());
        // A child without any size, such as an empty container, is left out; one with a single
        // zero side still counts. Hidden children count too, unlike in drawnBounds().
        if (childBounds.isNull() && child->localBounds().isNull()) continue;
        united = first ? childBounds : united.united(childBounds);
        first = false;
    }
    if (_clipRect) united = united.intersected(*_clipRect);
    return united;
}

QRectF Sprite::drawnBounds() const {
    QRectF united;
    for (const auto& child : _children) {
        if (!child->visible() || child->alpha() <= 0) continue;
        const QRectF drawn = child->transformationMatrix().mapRect(child->drawnBounds());
        if (drawn.isEmpty()) continue;
        united = united.isEmpty() ? drawn : united.united(drawn);
    }
    if (_clipRect) united = united.intersected(*_clipRect);
    return united;
}

void Sprite::render(QPainter& painter, double alpha) const {
    renderChildren(painter, alpha, nullptr);
}

void Sprite::renderChildren(QPainter& painter, double alpha, const QRegion* area) const {
    // Intersecting keeps the clips of outer containers in force.
    if (_clipRect) painter.setClipRect(*_clipRect, Qt::IntersectClip);
    for (const auto& child : _children)
        renderTree(*child, painter, alpha, area);
}

} // namespace display
