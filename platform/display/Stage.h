#pragma once

#include "display/Sprite.h"
#include "runtime/Signal.h"

#include <QColor>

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
    void setColor(QColor color) { _color = color; }

    // The stage itself when no child is hit inside its area.
    DisplayObject* hitTest(QPointF point) override;

    // The display this stage belongs to; null for a stage made on its own.
    Starter* starter() const { return _starter; }

    // Set by every visible change of the tree; the display redraws at the next frame and clears it.
    void setNeedsRedraw() { _needsRedraw = true; }
    bool takeNeedsRedraw() { return std::exchange(_needsRedraw, false); }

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
    bool _needsRedraw = true;
    std::vector<WeakRef<DisplayObject>> _validationQueue;
    int _stageWidth;
    int _stageHeight;
    QColor _color{0x33, 0x36, 0x45};
};

} // namespace display
