#pragma once

#include <QImage>
#include <QRect>

namespace assetgen {

// The look of a finished sticker: a white die-cut border and a soft drop shadow, in pixels of the final size.
struct DieCutStyle {
    int artSide = 228;         // the art's longer side
    double outline = 6.5;      // width of the white border
    double shadowBlur = 4.0;   // blur radius of the shadow
    double shadowOffset = 3.0; // downward shift of the shadow
    double shadowOpacity = 0.38;
};

// The smallest rectangle that holds every pixel with alpha above `threshold`; empty for a blank image.
QRect alphaBounds(const QImage& image, int threshold = 0);

// The image cut to its alpha bounds.
QImage trimmed(const QImage& image, int threshold = 0);

// Art (any size, transparent) made into a finished sticker: scaled to the style's art side, bordered,
// shadowed and trimmed. Work happens at twice the final size and is reduced at the end, for smooth edges.
QImage dieCutSticker(const QImage& art, const DieCutStyle& style = {});

// A soft shadow of the image's alpha: black, blurred by `radius`, at `opacity`. Same size as the image.
QImage softShadow(const QImage& image, double radius, double opacity);

} // namespace assetgen
