#pragma once

#include "display/Texture.h"
#include "ui/Scale9Textures.h"

#include <QColor>
#include <QSize>

namespace vorlix {

// Draws the theme's skins: rounded, softly lit shapes whose middle stretches.
class SkinPainter {
public:
    struct Style {
        QColor top;
        QColor bottom;
        QColor border = Qt::transparent;
        double radius = 0; // of the corners, in pixels
        double borderWidth = 0;
        bool shadow = false;    // a soft shade under the shape
        bool roundRight = true; // false: square right corners (a tab docked at the right edge)
    };

    // A nine-slice skin of the given size.
    static ui::Scale9Textures rounded(QSize size, const Style& style);
    // A tall, rounded chevron pointing left or right, white on transparency.
    static display::Texture chevron(QSize size, bool pointsLeft, QColor color = Qt::white);
    // A round badge with a glyph in its middle (e.g. the red close button).
    static display::Texture badge(int diameter, QColor fill, const display::Texture& glyph,
                                  double glyphShare);
};

} // namespace vorlix
