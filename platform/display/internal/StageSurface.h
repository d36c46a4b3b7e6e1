#pragma once

#include "runtime/Subscription.h"

#include <QPointF>
#include <QRegion>
#include <qnamespace.h>

#include <optional>

class QEvent;
class QPainter;
class QWidget;

namespace display {
class Stage;
class Starter;
} // namespace display

namespace display::internal {

// What both stage views share: painting the stage, and turning mouse, wheel and touch input into touches.
class StageSurface {
public:
    StageSurface(Starter& starter, QWidget& view);

    // Paints the stage colour, the tree at the viewport in device pixels, and the simulated fingers, within
    // the area (the view's coordinates) the painter is clipped to; null for the whole view.
    void paint(QPainter& painter, const QRegion* area = nullptr);
    // The view's area (its coordinates) to paint again for a stage area (stage pixels): whole tiles of the
    // grid the paint clips to.
    QRegion viewArea(const QRegion& stageArea) const;

    // The stage colour and the tree, the stage's origin at `origin` (device pixels) of a view `dpr` device
    // pixels a unit and `viewSize` units large. With an area (the view's units), the tiles it reaches, each
    // painted under its own clip, so that a tile's pixels are the same whatever else is painted.
    static void paintStage(QPainter& painter, const Stage& stage, QPoint origin, double dpr, QSize viewSize,
                           const QRegion* area);
    static QRegion viewArea(const QRegion& stageArea, QPoint origin, double dpr);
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
