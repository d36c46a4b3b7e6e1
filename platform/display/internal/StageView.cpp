#include "display/internal/StageView.h"

#include <QPainter>

namespace display::internal {

StageView::StageView(Starter& starter)
    : _surface(starter, *this) {}

void StageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    _surface.paint(painter);
}

bool StageView::event(QEvent* event) {
    return _surface.handle(event) || QWidget::event(event);
}

} // namespace display::internal
