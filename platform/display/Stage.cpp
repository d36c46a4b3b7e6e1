#include "display/Stage.h"

#include "display/Events.h"

#include <utility>

namespace display {

Stage::Stage(int width, int height)
    : _stageWidth(width)
    , _stageHeight(height) {}

void Stage::setStageSize(int width, int height) {
    if (width == _stageWidth && height == _stageHeight) return;
    _stageWidth = width;
    _stageHeight = height;
    requestRedraw();
    dispatchEventWith(Events::RESIZE);
}

void Stage::validateQueued() {
    auto queue = std::exchange(_validationQueue, {});
    for (const auto& ref : queue)
        if (DisplayObject* object = ref.get(); object && object->stage() == this) object->validate();
}

DisplayObject* Stage::hitTest(QPointF point) {
    if (DisplayObject* hit = Sprite::hitTest(point)) return hit;
    if (point.x() >= 0 && point.y() >= 0 && point.x() < _stageWidth && point.y() < _stageHeight) return this;
    return nullptr;
}

} // namespace display
