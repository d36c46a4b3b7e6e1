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

    // The picture fitted into the box, aspect kept, enlarged or reduced, smoothed, in new pixels of the
    // rounded fitted size (at least 1 × 1), straight ARGB, transparent white where nothing was drawn.
    static QImage resizeAcpectRation(const QImage& pSource, double pWidth, double pHeight);
    // The same for a bitmap, at its own size, whatever the size of its pixels.
    static QImage resizeAcpectRation(const runtime::Bitmap& pSource, double pWidth, double pHeight);
    // The largest size of the same ratio as _w × _h that fits into the box; not rounded.
    static Size resize(double _w, double _h, double _targetW, double _targetH);
    static double angleInRadians(double pNum);
    // round(): the nearest whole number, halves upward.
    static double roundHalfUp(double value);
    // trunc(), with a value within 1e-6 of a whole number (floating-point error) taken as that number.
    static double truncWhole(double value);
    // The rectangle of the centre-anchored `sprite2` (each side truncated, at least 1) as the subtree shows
    // it on the stage (the root's transform, then its own), drawn off-screen: transparent black where
    // nothing is drawn; where the rectangle reaches past the stage, straight ARGB and transparent white
    // there. Null without a subtree or for an object of no usable size.
    static QImage copyAsBitmapData(const display::DisplayObject* sprite,
                                   const display::DisplayObject* sprite2);
};

} // namespace vorlix
