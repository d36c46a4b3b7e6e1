#pragma once

#include "display/DisplayObject.h"
#include "display/Events.h"

#include <QPointF>

#include <memory>
#include <optional>
#include <vector>

namespace display {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger: its target is the topmost visible, touchable object under it when it began, kept until it ends.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF position;         // on the stage
    QPointF previousPosition; // at the previous notice
    WeakRef<DisplayObject> target;

    double globalX() const { return position.x(); }
    double globalY() const { return position.y(); }
    // Whether the touch's target is the object or lies inside it.
    bool isTouching(const DisplayObject* object) const;
};

// A touch notice: sent to the target of each changed touch, bubbling; lists every current touch.
class TouchEvent : public runtime::Event {
public:
    explicit TouchEvent(std::vector<Touch> touches)
        : Event(Events::TOUCH, true)
        , _touches(std::move(touches))
        , _visited(std::make_shared<std::vector<const runtime::EventDispatcher*>>()) {}
    // The same notice for another target: objects already reached are not reached again.
    TouchEvent(const TouchEvent& batch)
        : Event(Events::TOUCH, true)
        , _touches(batch._touches)
        , _visited(batch._visited) {}

    const std::vector<Touch>& touches() const { return _touches; }
    // The touches on the object (its target is the object or inside it), optionally of one phase.
    std::vector<Touch> getTouches(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    std::optional<Touch> getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    bool interactsWith(const DisplayObject* object) const { return getTouch(object).has_value(); }

    // Each object hears a notice once, however many of its touches changed.
    bool reaches(const runtime::EventDispatcher* object) override;

private:
    std::vector<Touch> _touches;
    std::shared_ptr<std::vector<const runtime::EventDispatcher*>> _visited;
};

} // namespace display
