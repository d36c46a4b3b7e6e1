/*
 * Answers which touches concern an object by climbing from a touch's target through its parents,
 * and keeps a bubbling notice from reaching the same object twice.
 */
#include "display/Touch.h"

#include "display/Sprite.h"

#include <algorithm>

namespace display {

bool Touch::isTouching(const DisplayObject* object) const {
    // A target that no longer exists reads as null, so the touch then matches no object.
    for (const DisplayObject* o = target.get(); o; o = o->parent())
        if (o == object) return true;
    return false;
}

std::vector<Touch> TouchEvent::getTouches(const DisplayObject* object,
                                          std::optional<TouchPhase> phase) const {
    std::vector<Touch> result;
    for (const Touch& touch : _touches)
        if ((!phase || touch.phase == *phase) && touch.isTouching(object)) result.push_back(touch);
    return result;
}

std::optional<Touch> TouchEvent::getTouch(const DisplayObject* object,
                                          std::optional<TouchPhase> phase) const {
    for (const Touch& touch : _touches)
        if ((!phase || touch.phase == *phase) && touch.isTouching(object)) return touch;
    return std::nullopt;
}

// The list is shared by the copies of one notice, so a parent of two changed targets is let
// through for the first copy and refused for the second.
bool TouchEvent::reaches(const runtime::EventDispatcher* object) {
    if (std::find(_visited->begin(), _visited->end(), object) != _visited->end()) return false;
    _visited->push_back(object);
    return true;
}

} // namespace display
