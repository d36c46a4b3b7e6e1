#pragma once

#include "display/internal/StageSurface.h"

#include <QOpenGLWidget>

namespace display::internal {

// The stage view on OpenGL: the same stage painting, into the widget's framebuffer. The widget makes a new
// context by itself when its window changes; failed() tells that it could not get a usable one (none, too
// old, or a software rasteriser unless those are allowed).
class GlStageView : public QOpenGLWidget {
public:
    GlStageView(Starter& starter, bool allowSoftware);

    bool failed() const { return _failed; }

protected:
    void initializeGL() override;
    void paintGL() override;
    bool event(QEvent* event) override;

private:
    StageSurface _surface;
    bool _allowSoftware;
    bool _failed = false;
};

} // namespace display::internal
