#pragma once

#include "runtime/FrameClock.h"
#include "runtime/NativeView.h"
#include "runtime/Subscription.h"

namespace vorlix {

// The busy spinner: a ring of dots drawn on the native layer, turning on the frame clock while shown.
class PreloaderCircle : public runtime::NativeView {
public:
    // Turns on `clock` while shown.
    explicit PreloaderCircle(runtime::FrameClock& clock);

    void addTo(runtime::NativeStage& stage);
    void removeFromStage();

private:
    void paint(QPainter& painter, QSizeF size) const;

    runtime::FrameClock& _clock;
    double _angle = 0;
    runtime::Subscription _frames;
};

} // namespace vorlix
