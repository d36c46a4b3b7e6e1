#pragma once

#include "display/Touch.h"

#include <vector>

namespace display {

class Stage;

// One change of one finger, as input delivers it, in stage coordinates.
struct TouchInput {
    int id;
    TouchPhase phase; // Began, Moved or Ended
    QPointF position;
};

// Turns finger input into touch notices on the display tree. The changes of one input event are one batch:
// all of them appear in a single notice, the other current touches as stationary.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage)
        : _stage(stage) {}

    void process(const std::vector<TouchInput>& batch);
    const std::vector<Touch>& currentTouches() const { return _touches; }
    // Ends every touch, as when the display stops.
    void cancelAll();

private:
    Stage& _stage;
    std::vector<Touch> _touches;
};

} // namespace display
