/*
 * Judges OpenGL in two steps: beforehand from the platform name, the environment and device nodes,
 * and later from what a real context reports. Both steps refuse platforms without a screen of
 * their own, whether or not software rendering is allowed.
 */
#include "display/internal/OpenGLProbe.h"

#include "display/DisplayObject.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace display::internal {

namespace {

// Unset, blank, "0", "false" and "no" in either case count as off; other text counts as on.
bool truthy(const char* name) {
    const QByteArray value = qgetenv(name).trimmed().toLower();
    return !value.isEmpty() && value != "0" && value != "false" && value != "no";
}

// Both variables are read by Mesa: the first forces software rendering, the second names a driver,
// of which these three run on the CPU.
bool softwareAsked() {
    if (truthy("LIBGL_ALWAYS_SOFTWARE")) return true;
    const QByteArray gallium = qgetenv("GALLIUM_DRIVER").trimmed().toLower();
    return gallium == "llvmpipe" || gallium == "softpipe" || gallium == "swr";
}

bool gpuDevice() {
    const QDir dri(QStringLiteral("/dev/dri"));
    // Device nodes are listed by QDir under the System filter, not as plain files.
    if (!dri.entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System).isEmpty())
        return true;
    return QFileInfo::exists(QStringLiteral("/dev/nvidia0"));
}

} // namespace

bool OpenGLProbe::drawsOnScreen(const QString& platformName) {
    for (const char* name : {"", "offscreen", "minimal", "vnc", "linuxfb"})
        if (platformName == QLatin1String(name)) return false;
    return true;
}

bool OpenGLProbe::isSoftware(const QString& renderer) {
    // Searched as a part of the text, since renderer strings carry more than the driver's name.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "swiftshader"})
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
    return false;
}

bool OpenGLProbe::choose(const Signs& signs, bool allowSoftware) {
    if (!drawsOnScreen(signs.platformName)) return false;
    // Allowing software makes the GPU signs irrelevant, but not the screen check above.
    return allowSoftware || (signs.gpuDevice && !signs.softwareAsked);
}

OpenGLProbe::Signs OpenGLProbe::signsOfThisProcess() {
    return {QGuiApplication::platformName(), softwareAsked(), gpuDevice()};
}

bool OpenGLProbe::works(bool allowSoftware) {
    const Signs signs = signsOfThisProcess();
    const bool openGL = choose(signs, allowSoftware);
    qCDebug(lcDisplay) << "OpenGL choice: platform" << signs.platformName << "software asked"
                       << signs.softwareAsked << "GPU device" << signs.gpuDevice << "->" << openGL;
    return openGL;
}

bool OpenGLProbe::usable(const QString& platformName, const Result& result, bool allowSoftware) {
    return drawsOnScreen(platformName) && result.current && result.majorVersion >= 2 &&
           (allowSoftware || !isSoftware(result.renderer));
}

} // namespace display::internal
