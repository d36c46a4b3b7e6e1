#pragma once

#include "runtime/Subscription.h"

#include <QPointF>
#include <qnamespace.h>

#include <optional>

class QEvent;
class QPainter;
class QWidget;

namespace display {
class Starter;
}

namespace display::internal {

// What both stage views share: painting the stage, and turning mouse, wheel and touch input into touches.
class StageSurface {
public:
    StageSurface(Starter& starter, QWidget& view);

    // Paints the stage colour, the tree at the viewport in device pixels, and the simulated fingers.
    void paint(QPainter& painter);
    // True when the event was taken as input.
    bool handle(QEvent* event);

private:
    QPointF toStage(QPointF logical) const;
    QPointF mirrored(QPointF stagePoint) const;
    void mouseInput(int phaseIndex, QPointF logical, Qt::KeyboardModifiers modifiers);
    void wheelInput(QEvent* event);
    void touchInput(QEvent* event);
    void shiftChanged(bool down);

    Starter& _starter;
    QWidget& _view;
    bool _mouseDown = false;
    bool _secondFinger = false;
    std::optional<QPointF> _mouse; // last mouse position on the stage while Shift is held
    runtime::Lifetime _lifetime;
};

} // namespace display::internal
