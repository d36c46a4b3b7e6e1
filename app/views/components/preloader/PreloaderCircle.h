#pragma once

#include "runtime/NativeView.h"
#include "runtime/Subscription.h"

namespace vorlix {

// The busy spinner: a ring of dots drawn on the native layer, turning on the frame clock while shown.
class PreloaderCircle : public runtime::NativeView {
public:
    PreloaderCircle();

    void addTo(runtime::NativeStage& stage);
    void removeFromStage();

private:
    void paint(QPainter& painter, QSizeF size) const;

    double _angle = 0;
    runtime::Subscription _frames;
};

} // namespace vorlix
