#include "display/internal/OpenGLProbe.h"

#include "display/DisplayObject.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace display::internal {

OpenGLProbe::Result OpenGLProbe::probe() {
    Result result;
    QOpenGLContext context;
    if (!context.create()) return result;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return result;
    result.current = true;
    result.majorVersion = context.format().majorVersion();
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    result.renderer = QString::fromLatin1(renderer ? renderer : "");
    context.doneCurrent();
    return result;
}

bool OpenGLProbe::drawsOnScreen(const QString& platformName) {
    return !platformName.isEmpty() && platformName != QLatin1String("offscreen") &&
           platformName != QLatin1String("minimal");
}

bool OpenGLProbe::isSoftware(const QString& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "swiftshader"})
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
    return false;
}

bool OpenGLProbe::usable(const QString& platformName, const Result& result, bool allowSoftware) {
    return drawsOnScreen(platformName) && result.current && result.majorVersion >= 2 &&
           (allowSoftware || !isSoftware(result.renderer));
}

bool OpenGLProbe::works(bool allowSoftware) {
    const QString platform = QGuiApplication::platformName();
    if (!drawsOnScreen(platform)) return false;
    static const Result result = [] {
        Result probed = probe();
        qCDebug(lcDisplay) << "OpenGL probe: current" << probed.current << "version" << probed.majorVersion
                           << "renderer" << probed.renderer;
        return probed;
    }();
    return usable(platform, result, allowSoftware);
}

} // namespace display::internal
