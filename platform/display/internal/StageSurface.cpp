/*
 * Joins a widget to the display: it paints the stage into the view and turns mouse, wheel and
 * touch events into input on the stage. Painting maps stage coordinates, which are device pixels
 * from the view port's corner, to the widget's logical pixels; input takes the same path
 * backwards. Mouse and touch both end in the touch processor as batches, while the wheel sends its
 * own event to the object under the pointer. Shift adds a mirrored second finger, whose state is
 * shared by the key, mouse and paint code.
 */
#include "display/internal/StageSurface.h"

#include "display/Events.h"
#include "display/Starter.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace display::internal {

namespace {
// The two mouse fingers and real touches share one id space in the touch processor; the base of
// 100 keeps them apart.
constexpr int mouseFinger = 0;
constexpr int mirroredFinger = 1;
constexpr int touchIdBase = 100;
// The view's tiles painted under one clip. Low enough that Qt blends a tile's spans on this thread (it hands
// fills of about a hundred rows or more to its thread pool, which costs more than it gains here).
constexpr int tileWidth = 128;
constexpr int tileHeight = 64;
} // namespace

StageSurface::StageSurface(Starter& starter, QWidget& view)
    : _starter(starter)
    , _view(view) {
    view.setAttribute(Qt::WA_AcceptTouchEvents);
    // The stage colour fills whatever is painted, so Qt need not clear the background first.
    view.setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button are needed for the finger marks to follow the pointer while Shift is
    // held.
    view.setMouseTracking(true);
    view.setFocusPolicy(Qt::NoFocus);
    // Keys go to the window: the simulated second finger follows Shift from its notices.
    for (const QString& type : {runtime::KeyboardEvent::KEY_DOWN, runtime::KeyboardEvent::KEY_UP})
        _lifetime +=
            starter.nativeStage().on<runtime::KeyboardEvent>(type, [this, type](runtime::KeyboardEvent& e) {
                if (e.keyCode() == Qt::Key_Shift) shiftChanged(type == runtime::KeyboardEvent::KEY_DOWN);
            });
}

// Pressing Shift just shows the marks; the second finger goes down with the next press or drag.
// Releasing it lifts that finger at once, without waiting for the mouse to move.
void StageSurface::shiftChanged(bool down) {
    if (!_starter.isStarted() || !_starter.simulateMultitouch()) return;
    const QPointF pointer = _view.mapFromGlobal(QCursor::pos());
    if (down) {
        if (_view.rect().contains(pointer.toPoint())) _mouse = toStage(pointer);
    } else {
        // Must come before the reset below, as the lifting position is mirrored from the last
        // pointer position.
        if (_secondFinger && _mouse)
            _starter.touchProcessor().process({{mirroredFinger, TouchPhase::Ended, mirrored(*_mouse)}});
        _secondFinger = false;
        _mouse.reset();
    }
    _view.update();
}

void StageSurface::paintStage(QPainter& painter, const Stage& stage, QPoint origin, double dpr,
                              QSize viewSize, const QRegion* area) {
    if (!area) {
        painter.fillRect(QRect(QPoint(), viewSize), stage.color());
        // From here one unit is a device pixel, and the origin is applied in those units. With a
        // ratio of 2 and an origin of (100, 0), stage point (50, 20) lands on logical (75, 10).
        painter.scale(1 / dpr, 1 / dpr);
        painter.translate(origin);
        painter.setRenderHint(QPainter::Antialiasing);
        renderTree(stage, painter, 1.0);
        return;
    }
    // Tile by tile of a fixed grid, each under its own clip: a tile's pixels do not depend on which others
    // are painted with it (edges and samples cut at a clip's side would round differently).
    const QRect view(QPoint(), viewSize);
    const QRect bounds = area->boundingRect() & view;
    if (bounds.isEmpty()) return;
    // Integer division snaps to the grid: a top of 70 starts at 64, a left of 300 at 256. The
    // bounds were cut to the view, so they are not negative.
    for (int top = bounds.top() / tileHeight * tileHeight; top <= bounds.bottom(); top += tileHeight)
        for (int left = bounds.left() / tileWidth * tileWidth; left <= bounds.right(); left += tileWidth) {
            const QRect tile = QRect(left, top, tileWidth, tileHeight) & view;
            if (!area->intersects(tile)) continue;
            painter.save();
            painter.setClipRect(tile, Qt::IntersectClip);
            // Clip and fill use logical pixels and so precede the scaling; the restore at the end
            // brings those units back for the next tile.
            painter.fillRect(tile, stage.color());
            painter.scale(1 / dpr, 1 / dpr);
            painter.translate(origin);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRegion tileArea(tile);
            renderTree(stage, painter, 1.0, &tileArea);
            painter.restore();
        }
}

// Grows each changed stage rectangle to the whole tiles it touches, in logical pixels. With a
// ratio of 2 and no origin, (300, 50) sized 100 by 40 covers 150 to 200 across and 25 to 45 down,
// which gives the tile from 128 to 256 and 0 to 64.
QRegion StageSurface::viewArea(const QRegion& stageArea, QPoint origin, double dpr) {
    QRegion tiles;
    // Floor, unlike integer division, also rounds outward for positions left of or above the view.
    const auto down = [](double v, int side) { return static_cast<int>(std::floor(v / side)) * side; };
    const auto up = [](double v, int side) { return static_cast<int>(std::ceil(v / side)) * side; };
    for (const QRect& rect : stageArea) {
        // Built from corner and size because QRect's right and bottom lie one short of the real
        // edge.
        const QRectF view(QPointF(rect.translated(origin).topLeft()) / dpr, QSizeF(rect.size()) / dpr);
        const int left = down(view.left(), tileWidth), top = down(view.top(), tileHeight);
        tiles += QRect(left, top, up(view.right(), tileWidth) - left, up(view.bottom(), tileHeight) - top);
    }
    return tiles;
}

QRegion StageSurface::viewArea(const QRegion& stageArea) const {
    return viewArea(stageArea, _starter.viewPort().topLeft(), _view.devicePixelRatioF()) & _view.rect();
}

void StageSurface::paint(QPainter& painter, const QRegion* area) {
    const double dpr = _view.devicePixelRatioF();
    paintStage(painter, _starter.stage(), _starter.viewPort().topLeft(), dpr, _view.size(), area);
    // Painting without an area leaves its transform on the painter, painting by tiles does not;
    // resetting gives the marks the same start in both cases.
    painter.resetTransform();
    painter.scale(1 / dpr, 1 / dpr);
    painter.translate(_starter.viewPort().topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    if (_mouse && _starter.simulateMultitouch()) {
        // The two simulated fingers while Shift is held.
        painter.setPen(QPen(QColor(255, 255, 255, 200), 2 * dpr));
        painter.setBrush(QColor(0, 0, 0, 80));
        const double r = 10 * dpr;
        painter.drawEllipse(*_mouse, r, r);
        painter.drawEllipse(mirrored(*_mouse), r, r);
    }
}

// Inverse of the painting transform: with a ratio of 2 and an origin of (100, 0), logical (75, 10)
// becomes (50, 20).
QPointF StageSurface::toStage(QPointF logical) const {
    return logical * _view.devicePixelRatioF() - QPointF(_starter.viewPort().topLeft());
}

// Turns the point half way round the stage's centre: on an 800 by 600 stage, (100, 50) gives (700,
// 550).
QPointF StageSurface::mirrored(QPointF p) const {
    const Stage& stage = _starter.stage();
    return {stage.stageWidth() - p.x(), stage.stageHeight() - p.y()};
}

bool StageSurface::handle(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a double click, so it has to begin a touch
    // too.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Mouse events synthesized from touch are swallowed, since the touch events already report
        // that finger.
        if (mouse->button() == Qt::LeftButton && mouse->source() == Qt::MouseEventNotSynthesized) {
            const TouchPhase phase =
                event->type() == QEvent::MouseButtonRelease ? TouchPhase::Ended : TouchPhase::Began;
            mouseInput(static_cast<int>(phase), mouse->position(), mouse->modifiers());
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->source() != Qt::MouseEventNotSynthesized) return true;
        mouseInput(static_cast<int>(TouchPhase::Moved), mouse->position(), mouse->modifiers());
        if (!_mouseDown && (mouse->modifiers() & Qt::ShiftModifier)) _view.update();
        return true;
    }
    case QEvent::Wheel:
        wheelInput(event);
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touchInput(event);
        return true;
    default:
        return false;
    }
}

void StageSurface::mouseInput(int phaseIndex, QPointF logical, Qt::KeyboardModifiers modifiers) {
    if (!_starter.isStarted()) return;
    const QPointF p = toStage(logical);
    const bool shift = _starter.simulateMultitouch() && (modifiers & Qt::ShiftModifier);
    const bool hadMouse = _mouse.has_value();
    _mouse = shift ? std::optional<QPointF>(p) : std::nullopt;
    // Also redraws when Shift has just been let go, to remove the old marks.
    if (shift || hadMouse) _view.update();

    std::vector<TouchInput> batch;
    const auto phase = static_cast<TouchPhase>(phaseIndex);
    if (phase == TouchPhase::Began) {
        _mouseDown = true;
        batch.push_back({mouseFinger, TouchPhase::Began, p});
        if (shift) batch.push_back({mirroredFinger, TouchPhase::Began, mirrored(p)});
        _secondFinger = shift;
    } else if (phase == TouchPhase::Moved) {
        // Hovering moves the marks, updated above, but is no touch.
        if (!_mouseDown) return;
        batch.push_back({mouseFinger, TouchPhase::Moved, p});
        // Shift may change in mid-drag: the second finger then begins or ends in the same batch as
        // the first one's move, so listeners see both in one notice.
        if (shift && !_secondFinger)
            batch.push_back({mirroredFinger, TouchPhase::Began, mirrored(p)});
        else if (shift)
            batch.push_back({mirroredFinger, TouchPhase::Moved, mirrored(p)});
        else if (_secondFinger)
            batch.push_back({mirroredFinger, TouchPhase::Ended, mirrored(p)});
        _secondFinger = shift;
    } else {
        if (!_mouseDown) return;
        _mouseDown = false;
        batch.push_back({mouseFinger, TouchPhase::Ended, p});
        // Goes by whether the second finger is down, not by Shift, so it cannot outlast the mouse
        // button.
        if (_secondFinger) batch.push_back({mirroredFinger, TouchPhase::Ended, mirrored(p)});
        _secondFinger = false;
    }
    _starter.touchProcessor().process(batch);
}

void StageSurface::wheelInput(QEvent* event) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    wheel->accept();
    if (!_starter.isStarted()) return;
    // One notch (120) is 60 logical pixels.
    const double dpr = _view.devicePixelRatioF();
    // Exact pixel distances are preferred where the device gives them. Otherwise one notch at a
    // ratio of 2 gives 120 / 2 * 2 = 120 device pixels.
    const QPointF delta = wheel->pixelDelta().isNull() ? QPointF(wheel->angleDelta()) / 2.0 * dpr
                                                       : QPointF(wheel->pixelDelta()) * dpr;
    if (DisplayObject* target = _starter.stage().hitTest(toStage(wheel->position()))) {
        runtime::Event notice(Events::WHEEL, true, delta);
        target->dispatchEvent(notice);
    }
}

void StageSurface::touchInput(QEvent* event) {
    if (!_starter.isStarted()) return;
    auto* touchEvent = static_cast<QTouchEvent*>(event);
    std::vector<TouchInput> batch;
    for (const QEventPoint& point : touchEvent->points()) {
        // With multitouch off, just the first point listed in the event counts.
        if (!_starter.multitouchEnabled() && point.id() != touchEvent->points().first().id()) continue;
        TouchPhase phase = TouchPhase::Moved;
        // The cancel test precedes the stationary one, so resting fingers listed in a cancel are
        // ended as well. Otherwise they are left out, because the touch processor marks
        // unmentioned fingers as stationary itself.
        if (point.state() == QEventPoint::Pressed)
            phase = TouchPhase::Began;
        else if (point.state() == QEventPoint::Released || event->type() == QEvent::TouchCancel)
            phase = TouchPhase::Ended;
        else if (point.state() == QEventPoint::Stationary)
            continue;
        batch.push_back({touchIdBase + point.id(), phase, toStage(point.position())});
    }
    _starter.touchProcessor().process(batch);
}

} // namespace display::internal
