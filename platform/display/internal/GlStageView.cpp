#include "display/internal/GlStageView.h"

#include "display/DisplayObject.h"

#include <QEvent>
#include <QOpenGLContext>
#include <QPainter>

namespace display::internal {

GlStageView::GlStageView(Starter& starter)
    : _surface(starter, *this) {
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setSamples(4); // smooth edges on turned pictures, as the raster painter's antialiasing
    setFormat(surfaceFormat);
}

void GlStageView::paintGL() {
    QPainter painter(this);
    if (!painter.isActive() || !context()->isValid()) {
        qCWarning(lcDisplay) << "OpenGL stage view cannot paint";
        _failed = true;
        return;
    }
    _surface.paint(painter);
}

bool GlStageView::event(QEvent* event) {
    if (_surface.handle(event)) return true;
    const bool result = QOpenGLWidget::event(event);
    // A paint reaches the widget once it has tried to make its context.
    if (event->type() == QEvent::Paint && !isValid() && !_failed) {
        qCWarning(lcDisplay) << "OpenGL stage view has no context";
        _failed = true;
    }
    return result;
}

} // namespace display::internal
