#include "display/internal/GlStageView.h"

#include "display/DisplayObject.h"
#include "display/internal/OpenGLProbe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>

namespace display::internal {

GlStageView::GlStageView(Starter& starter, bool allowSoftware)
    : _surface(starter, *this)
    , _allowSoftware(allowSoftware) {
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setSamples(4); // smooth edges on turned pictures, as the raster painter's antialiasing
    setFormat(surfaceFormat);
}

void GlStageView::initializeGL() {
    // The context is current here: what it runs on decides whether the view stays.
    OpenGLProbe::Result result;
    result.current = context() && context()->isValid();
    if (result.current) {
        result.majorVersion = context()->format().majorVersion();
        const auto* renderer =
            reinterpret_cast<const char*>(context()->functions()->glGetString(GL_RENDERER));
        result.renderer = QString::fromLatin1(renderer ? renderer : "");
    }
    qCDebug(lcDisplay) << "OpenGL view: version" << result.majorVersion << "renderer" << result.renderer;
    if (!OpenGLProbe::usable(QGuiApplication::platformName(), result, _allowSoftware)) {
        qCDebug(lcDisplay) << "OpenGL view unfit for the stage; the raster view takes over";
        _failed = true;
    }
}

void GlStageView::paintGL() {
    if (_failed) return;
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
