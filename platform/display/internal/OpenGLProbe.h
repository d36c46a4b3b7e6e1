#pragma once

#include <QString>

namespace display::internal {

// Whether the stage can be drawn with OpenGL on this machine.
class OpenGLProbe {
public:
    struct Result {
        bool current = false; // a context was made current on an offscreen surface
        int majorVersion = 0;
        QString renderer; // GL_RENDERER
    };

    // Makes a context current on an offscreen surface and reads what it offers.
    static Result probe();
    // The platform draws on a screen, the probe made a context current with OpenGL (ES) 2 or later, and its
    // renderer is not a software rasteriser unless those are allowed.
    static bool usable(const QString& platformName, const Result& result, bool allowSoftware);
    // usable() for this process; the probe runs once, and only on a platform that draws on a screen.
    static bool works(bool allowSoftware);

    static bool drawsOnScreen(const QString& platformName);
    static bool isSoftware(const QString& renderer);
};

} // namespace display::internal
