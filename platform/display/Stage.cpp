/*
 * Gathers what must be drawn again, as the whole stage or as a region of pixels, until
 * takeRedraw() hands it over. Once the whole stage is marked, single areas add nothing. It also
 * validates queued objects and answers hits that no child takes.
 */
#include "display/Stage.h"

#include "display/Events.h"

#include <algorithm>
#include <utility>

namespace display {

Stage::Stage(int width, int height)
    : _stageWidth(width)
    , _stageHeight(height) {}

namespace {
constexpr int edgeMargin = 2;
constexpr int areaRectsLimit = 12; // beyond this many rectangles, the area becomes their bounding rectangle
constexpr double farAway = 1 << 24;
} // namespace

void Stage::setColor(QColor color) {
    if (_color == color) return;
    _color = color;
    setNeedsRedraw();
}

QRect Stage::pixelsTouched(const QRectF& area) {
    // Written as a negation so that NaN sizes are refused too.
    if (!(area.width() > 0 && area.height() > 0)) return {};
    // Keeps huge or infinite edges within what the conversion to int can hold.
    const auto clamp = [](double v) { return std::clamp(v, -farAway, farAway); };
    const QRectF bounded(QPointF(clamp(area.left()), clamp(area.top())),
                         QPointF(clamp(area.right()), clamp(area.bottom())));
    // For example, x from 10.2 to 20.1 rounds out to 10 to 21, and the margin makes it 8 to 23.
    return bounded.toAlignedRect().adjusted(-edgeMargin, -edgeMargin, edgeMargin, edgeMargin);
}

void Stage::invalidateArea(const QRectF& area) {
    if (_redraw.whole) return;
    const QRect pixels = pixelsTouched(area);
    if (pixels.isEmpty()) return;
    _redraw.area += pixels;
    if (_redraw.area.rectCount() > areaRectsLimit) _redraw.area = _redraw.area.boundingRect();
}

void Stage::setStageSize(int width, int height) {
    if (width == _stageWidth && height == _stageHeight) return;
    _stageWidth = width;
    _stageHeight = height;
    setNeedsRedraw();
    dispatchEventWith(Events::RESIZE);
}

void Stage::validateQueued() {
    // Emptied first, so validate() may queue objects without disturbing this loop.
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
