#pragma once

#include "runtime/Bitmap.h"

#include <QImage>

namespace display {
class DisplayObject;
}

namespace vorlix {

// Picture and size helpers shared by the screens and the services.
class Utils {
public:
    Utils() = delete;

    struct Size {
        double width;
        double height;
    };

    // The picture fitted into the box, aspect kept, enlarged or reduced, smoothed, in new transparent
    // pixels of the rounded fitted size.
    static QImage resizeAcpectRation(const QImage& pSource, double pWidth, double pHeight);
    // The same for a bitmap, at its own size, whatever the size of its pixels.
    static QImage resizeAcpectRation(const runtime::Bitmap& pSource, double pWidth, double pHeight);
    // The largest size of the same ratio as _w × _h that fits into the box; not rounded.
    static Size resize(double _w, double _h, double _targetW, double _targetH);
    static double angleInRadians(double pNum);
    // round(): the nearest whole number, halves upward.
    static double roundHalfUp(double value);
    // The subtree drawn off-screen at stage size (the root's transform, then its own), and the rectangle of
    // the centre-anchored `sprite2` cut out of it; null without a subtree.
    static QImage copyAsBitmapData(const display::DisplayObject* sprite,
                                   const display::DisplayObject* sprite2);
};

} // namespace vorlix
