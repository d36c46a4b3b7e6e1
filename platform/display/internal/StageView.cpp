#include "display/internal/StageView.h"

#include "display/Events.h"
#include "display/Starter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

namespace display::internal {

namespace {
constexpr int mouseFinger = 0;
constexpr int mirroredFinger = 1;
constexpr int touchIdBase = 100;
} // namespace

StageView::StageView(Starter& starter) : _starter(starter) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void StageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), _starter.stage().color());
    const double dpr = devicePixelRatioF();
    painter.scale(1 / dpr, 1 / dpr);
    const QRect viewPort = _starter.viewPort();
    painter.translate(viewPort.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    renderTree(_starter.stage(), painter, 1.0);
    if (_mouse && _starter.simulateMultitouch()) {
        // The two simulated fingers while Shift is held.
        painter.setPen(QPen(QColor(255, 255, 255, 200), 2 * dpr));
        painter.setBrush(QColor(0, 0, 0, 80));
        const double r = 10 * dpr;
        painter.drawEllipse(*_mouse, r, r);
        painter.drawEllipse(mirrored(*_mouse), r, r);
    }
}

QPointF StageView::toStage(QPointF logical) const {
    return logical * devicePixelRatioF() - QPointF(_starter.viewPort().topLeft());
}

QPointF StageView::mirrored(QPointF p) const {
    const Stage& stage = _starter.stage();
    return {stage.stageWidth() - p.x(), stage.stageHeight() - p.y()};
}

void StageView::mouseInput(int phaseIndex, QPointF logical, Qt::KeyboardModifiers modifiers) {
    if (!_starter.isStarted()) return;
    const QPointF p = toStage(logical);
    const bool shift = _starter.simulateMultitouch() && (modifiers & Qt::ShiftModifier);
    const bool hadMouse = _mouse.has_value();
    _mouse = shift ? std::optional<QPointF>(p) : std::nullopt;
    if (shift || hadMouse) update();

    std::vector<TouchInput> batch;
    const auto phase = static_cast<TouchPhase>(phaseIndex);
    if (phase == TouchPhase::Began) {
        _mouseDown = true;
        batch.push_back({mouseFinger, TouchPhase::Began, p});
        if (shift) batch.push_back({mirroredFinger, TouchPhase::Began, mirrored(p)});
        _secondFinger = shift;
    } else if (phase == TouchPhase::Moved) {
        if (!_mouseDown) return;
        batch.push_back({mouseFinger, TouchPhase::Moved, p});
        if (shift && !_secondFinger) batch.push_back({mirroredFinger, TouchPhase::Began, mirrored(p)});
        else if (shift) batch.push_back({mirroredFinger, TouchPhase::Moved, mirrored(p)});
        else if (_secondFinger) batch.push_back({mirroredFinger, TouchPhase::Ended, mirrored(p)});
        _secondFinger = shift;
    } else {
        if (!_mouseDown) return;
        _mouseDown = false;
        batch.push_back({mouseFinger, TouchPhase::Ended, p});
        if (_secondFinger) batch.push_back({mirroredFinger, TouchPhase::Ended, mirrored(p)});
        _secondFinger = false;
    }
    _starter.touchProcessor().process(batch);
}

void StageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->source() != Qt::MouseEventNotSynthesized) return;
    mouseInput(static_cast<int>(TouchPhase::Began), event->position(), event->modifiers());
}

void StageView::mouseMoveEvent(QMouseEvent* event) {
    if (event->source() != Qt::MouseEventNotSynthesized) return;
    mouseInput(static_cast<int>(TouchPhase::Moved), event->position(), event->modifiers());
    if (!_mouseDown && (event->modifiers() & Qt::ShiftModifier)) update();
}

void StageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->source() != Qt::MouseEventNotSynthesized) return;
    mouseInput(static_cast<int>(TouchPhase::Ended), event->position(), event->modifiers());
}

void StageView::wheelEvent(QWheelEvent* event) {
    if (!_starter.isStarted()) return;
    // One notch (120) is 60 logical pixels.
    const double dpr = devicePixelRatioF();
    const QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 2.0 * dpr
                                                        : QPointF(event->pixelDelta()) * dpr;
    if (DisplayObject* target = _starter.stage().hitTest(toStage(event->position()))) {
        runtime::Event wheel(Events::WHEEL, true, delta);
        target->dispatchEvent(wheel);
    }
    event->accept();
}

bool StageView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        if (!_starter.isStarted()) return true;
        auto* touchEvent = static_cast<QTouchEvent*>(event);
        std::vector<TouchInput> batch;
        for (const QEventPoint& point : touchEvent->points()) {
            if (!_starter.multitouchEnabled() && point.id() != touchEvent->points().first().id()) continue;
            TouchPhase phase = TouchPhase::Moved;
            if (point.state() == QEventPoint::Pressed) phase = TouchPhase::Began;
            else if (point.state() == QEventPoint::Released || event->type() == QEvent::TouchCancel)
                phase = TouchPhase::Ended;
            else if (point.state() == QEventPoint::Stationary) continue;
            batch.push_back({touchIdBase + point.id(), phase, toStage(point.position())});
        }
        _starter.touchProcessor().process(batch);
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        update(); // the simulated fingers follow Shift
        break;
    default: break;
    }
    return QWidget::event(event);
}

} // namespace display::internal
