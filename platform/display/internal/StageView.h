#pragma once

#include <QPointF>
#include <QWidget>

#include <optional>

namespace display {
class Starter;
}

namespace display::internal {

// The widget that draws the stage and turns mouse and touch input into touches.
class StageView : public QWidget {
public:
    explicit StageView(Starter& starter);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPointF toStage(QPointF logical) const;
    QPointF mirrored(QPointF stagePoint) const;
    void mouseInput(int phaseIndex, QPointF logical, Qt::KeyboardModifiers modifiers);

    Starter& _starter;
    bool _mouseDown = false;
    bool _secondFinger = false;
    std::optional<QPointF> _mouse; // last mouse position on the stage while Shift is held
};

} // namespace display::internal
