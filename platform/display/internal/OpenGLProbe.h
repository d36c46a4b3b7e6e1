#pragma once

#include <QString>

namespace display::internal {

// Whether the stage can be drawn with OpenGL on this machine, told without making a context.
class OpenGLProbe {
public:
    struct Result {
        bool current = false; // a context was made current
        int majorVersion = 0;
        QString renderer; // GL_RENDERER
    };
    // What the platform tells before any context is made.
    struct Signs {
        QString platformName;
        bool softwareAsked = false; // the environment sends OpenGL to a software rasteriser
        bool gpuDevice = false;     // a GPU device node exists
    };

    // Whether the stage view starts on OpenGL: a platform that draws on a screen, and, unless software
    // rasterisers are allowed, one that has a GPU and is not sent to software.
    static bool choose(const Signs& signs, bool allowSoftware);
    // choose() for this process.
    static bool works(bool allowSoftware);
    static Signs signsOfThisProcess();

    // A context in use is fit for the stage: on a screen platform, current, OpenGL (ES) 2 or later, and not a
    // software rasteriser unless those are allowed. The OpenGL view checks its own context with it.
    static bool usable(const QString& platformName, const Result& result, bool allowSoftware);

    static bool drawsOnScreen(const QString& platformName);
    static bool isSoftware(const QString& renderer);
};

} // namespace display::internal
