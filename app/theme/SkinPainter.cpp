/*
 * Paints the theme's skins into transparent images with QPainter and hands them out as textures.
 * The functions keep no state, so each result depends on the arguments alone. rounded() also works
 * out the stretchable middle of its picture, which must stay clear of corners and shadow; shape()
 * gives it the same outline for the shadow and the body.
 */
#include "theme/SkinPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vorlix {

namespace {

// Qt measures angles counter-clockwise from three o'clock, so the arcs run from 90 to 180 degrees
// at the top left and from 180 to 270 at the bottom left. With roundRight a radius of 0 gives a
// plain rectangle.
QPainterPath shape(QRectF rect, double radius, bool roundRight) {
    QPainterPath path;
    if (roundRight) {
        path.addRoundedRect(rect, radius, radius);
        return path;
    }
    // Rounded on the left only.
    path.moveTo(rect.right(), rect.top());
    path.lineTo(rect.left() + radius, rect.top());
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 90, 90);
    path.lineTo(rect.left(), rect.bottom() - radius);
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * radius, 2 * radius, 2 * radius), 180, 90);
    path.lineTo(rect.right(), rect.bottom());
    path.closeSubpath();
    return path;
}

} // namespace

ui::Scale9Textures SkinPainter::rounded(QSize size, const Style& style) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double shade = style.shadow ? std::max(1.0, size.height() * 0.06) : 0;
    // The body gives up the shadow's height at the bottom, so the shifted copy still fits in the
    // image.
    QRectF body(0.5, 0.5, size.width() - 1.0, size.height() - 1.0 - shade);
    if (style.shadow) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawPath(shape(body.translated(0, shade), style.radius, style.roundRight));
    }
    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setColorAt(0, style.top);
    gradient.setColorAt(1, style.bottom);
    painter.setBrush(gradient);
    painter.setPen(style.borderWidth > 0 ? QPen(style.border, style.borderWidth) : QPen(Qt::NoPen));
    // A pen is centred on its path, so moving the path in by half the width keeps the whole border
    // inside the body.
    const double inset = style.borderWidth / 2;
    painter.drawPath(shape(body.adjusted(inset, inset, -inset, -inset), style.radius, style.roundRight));
    painter.end();

    // The fixed margins cover the corner radius plus one pixel, and below also the shadow. A 54 by
    // 54 skin with radius 22 has a shade of 3.24, so r is 23, bottom is 27 and the middle is 8 by
    // 4. Where the margins use up the size, the middle stays at least one pixel.
    const int r = static_cast<int>(std::ceil(style.radius)) + 1;
    const int bottom = r + static_cast<int>(std::ceil(shade));
    QRect grid(r, r, std::max(1, size.width() - 2 * r), std::max(1, size.height() - r - bottom));
    return {display::Texture(std::move(image)), grid};
}

display::Texture SkinPainter::chevron(QSize size, bool pointsLeft, QColor color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double stroke = size.width() * 0.28;
    painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Half the stroke plus one pixel keeps the round caps inside the image: a width of 20 gives a
    // stroke of 5.6 and ends at 3.8 and 16.2.
    const double left = stroke / 2 + 1, right = size.width() - stroke / 2 - 1;
    const double top = size.height() * 0.2, bottom = size.height() * 0.8, middle = size.height() / 2;
    const double tip = pointsLeft ? left : right, ends = pointsLeft ? right : left;
    painter.drawPolyline(QPolygonF{{ends, top}, {tip, middle}, {ends, bottom}});
    return display::Texture(std::move(image));
}

display::Texture SkinPainter::badge(int diameter, QColor fill, const display::Texture& glyph,
                                    double glyphShare) {
    QImage image(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle(1, 1, diameter - 2, diameter - 2);
    painter.setPen(QPen(Qt::white, std::max(1.0, diameter * 0.07)));
    // The light centre sits a fifth of the diameter above the middle, so the badge looks lit from
    // above.
    QRadialGradient gradient(circle.center() - QPointF(0, diameter * 0.2), diameter * 0.7);
    gradient.setColorAt(0, fill.lighter(120));
    gradient.setColorAt(1, fill);
    painter.setBrush(gradient);
    // The inset leaves room for the white ring: at diameter 64 the path starts at 3.56 and the
    // 4.48 wide pen reaches out to 1.32.
    painter.drawEllipse(
        circle.adjusted(diameter * 0.04, diameter * 0.04, -diameter * 0.04, -diameter * 0.04));
    if (!glyph.isNull()) {
        const double side = diameter * glyphShare;
        glyph.draw(painter, QRectF((diameter - side) / 2, (diameter - side) / 2, side, side), true);
    }
    return display::Texture(std::move(image));
}

} // namespace vorlix
