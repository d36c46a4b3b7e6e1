#pragma once

#include "display/Sprite.h"
#include "runtime/Signal.h"

#include <QColor>

namespace display {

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

    // Every object of a subtree that enters or leaves the stage, parents first.
    runtime::Signal<DisplayObject*> objectAdded;
    runtime::Signal<DisplayObject*> objectRemoved;

private:
    int _stageWidth;
    int _stageHeight;
    QColor _color{0x33, 0x36, 0x45};
};

} // namespace display
