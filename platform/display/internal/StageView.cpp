/*
 * Hands a widget's paint and input events to the shared stage surface, each paint limited to the
 * event's region; events the surface does not take go on to QWidget.
 */
#include "display/internal/StageView.h"

#include <QPaintEvent>
#include <QPainter>

namespace display::internal {

StageView::StageView(Starter& starter)
    : _surface(starter, *this) {}

void StageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion area = event->region();
    _surface.paint(painter, &area);
}

QRegion StageView::viewArea(const QRegion& stageArea) const {
    return _surface.viewArea(stageArea);
}

bool StageView::event(QEvent* event) {
    return _surface.handle(event) || QWidget::event(event);
}

} // namespace display::internal
