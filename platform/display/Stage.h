#pragma once

#include "display/Sprite.h"
#include "runtime/Signal.h"

#include <QColor>
#include <QRegion>

#include <utility>
#include <vector>

namespace display {

class Starter;

// The root of the display tree, at the size of the native stage. It sends RESIZE when that size changes.
class Stage : public Sprite {
public:
    Stage(int width, int height);

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    void setStageSize(int width, int height);
    QColor color() const { return _color; }
    void setColor(QColor color);

    // The stage itself when no child is hit inside its area.
    DisplayObject* hitTest(QPointF point) override;

    // The display this stage belongs to; null for a stage made on its own.
    Starter* starter() const { return _starter; }

    // What the next frame draws again: the whole stage, or an area in stage pixels.
    struct Redraw {
        bool whole = false;
        QRegion area;
        bool any() const { return whole || !area.isEmpty(); }
    };
    // The whole stage is drawn at the next frame.
    void setNeedsRedraw() { _redraw.whole = true; }
    // A rectangle in stage pixels is drawn again at the next frame (visible changes mark their old and new
    // bounds).
    void invalidateArea(const QRectF& area);
    // Hands over what changed since the last call and starts afresh.
    Redraw takeRedraw() { return std::exchange(_redraw, {}); }
    bool takeNeedsRedraw() { return takeRedraw().any(); }

    // The whole pixels a drawing within `area` may touch: rounded out, with a margin for antialiasing and
    // smoothed edges.
    static QRect pixelsTouched(const QRectF& area);

    // Objects that draw on demand (the UI kit's controls) wait here; each frame validates them first.
    void queueValidation(DisplayObject& object) { _validationQueue.emplace_back(&object); }
    // Validates the queued objects still on this stage; those queued meanwhile wait for the next round.
    void validateQueued();

    // Runs at the start of every frame of a started display, after validation and before tweens move.
    runtime::Signal<> beforeEachFrame;

    // Every object of a subtree that enters or leaves the stage, parents first.
    runtime::Signal<DisplayObject*> objectAdded;
    runtime::Signal<DisplayObject*> objectRemoved;

private:
    friend class Starter;
    Starter* _starter = nullptr;
    Redraw _redraw{true, {}};
    std::vector<WeakRef<DisplayObject>> _validationQueue;
    int _stageWidth;
    int _stageHeight;
    QColor _color{0x33, 0x36, 0x45};
};

} // namespace display
