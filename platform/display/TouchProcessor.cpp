/*
 * Keeps the list of fingers that are down and turns each batch of input into one notice state,
 * sent to the target of every changed finger. The list is updated in full before the first
 * dispatch, and ended fingers leave it after the last.
 */
#include "display/TouchProcessor.h"

#include "display/Stage.h"

#include <algorithm>

namespace display {

void TouchProcessor::process(const std::vector<TouchInput>& batch) {
    // Fingers the batch does not mention keep these values, and so appear as stationary.
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.previousPosition = touch.position;
    }
    std::vector<int> changed;
    for (const TouchInput& input : batch) {
        auto it =
            std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == input.id; });
        if (input.phase == TouchPhase::Began) {
            if (it != _touches.end()) continue; // already down
            Touch touch;
            touch.id = input.id;
            touch.phase = TouchPhase::Began;
            touch.position = touch.previousPosition = input.position;
            // Hit-tested at the start alone; later moves keep this target even when the finger
            // leaves it.
            touch.target = _stage.hitTest(input.position);
            _touches.push_back(touch);
        } else {
            if (it == _touches.end()) continue; // never began
            it->phase = input.phase;
            it->position = input.position;
        }
        if (std::find(changed.begin(), changed.end(), input.id) == changed.end()) changed.push_back(input.id);
    }
    if (changed.empty()) return;

    const TouchEvent batchNotice(_touches);
    for (int id : changed) {
        auto touch =
            std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == id; });
        if (DisplayObject* target = touch->target.get()) {
            // Copying shares the record of objects already reached, so common ancestors hear the
            // batch once.
            TouchEvent notice(batchNotice);
            target->dispatchEvent(notice);
        }
    }
    // Removed after dispatch, so that listeners still find the ended touches in the notice.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
}

void TouchProcessor::cancelAll() {
    std::vector<TouchInput> batch;
    for (const Touch& touch : _touches)
        batch.push_back({touch.id, TouchPhase::Ended, touch.position});
    process(batch);
}

} // namespace display
