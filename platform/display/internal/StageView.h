#pragma once

#include "display/internal/StageSurface.h"

#include <QWidget>

namespace display::internal {

// The stage view on raster: a plain widget painted with the shared stage painting.
class StageView : public QWidget {
public:
    explicit StageView(Starter& starter);

    // The view's area that shows a stage area.
    QRegion viewArea(const QRegion& stageArea) const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    StageSurface _surface;
};

} // namespace display::internal
