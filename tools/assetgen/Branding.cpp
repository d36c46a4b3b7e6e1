/*
 * Paints the word logo and the launch image in memory and leaves saving to the caller. logo()
 * turns the text into a path, scales it to the width asked for and lays it over a soft shadow of
 * itself. splash() takes such a logo and paints from back to front: a radial glow, tilted
 * stickers, then the logo. Its positions are fractions of the image size, so the layout follows
 * the size given.
 */
#include "Branding.h"

#include "StickerEffects.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace assetgen {

namespace {

constexpr double kShadowBlur = 5.0;
constexpr double kShadowOffset = 4.0;

} // namespace

QImage Branding::logo(const QString& family, int width) {
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(400);
    font.setLetterSpacing(QFont::PercentageSpacing, 96);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("Vorlix"));

    // Room on each side for the blur and the shift of the shadow: 3 * 5 + 4 = 19 pixels. In a logo
    // 600 wide that leaves 562 for the letters.
    const int margin = int(std::ceil(3 * kShadowBlur + kShadowOffset));
    const QRectF bounds = text.boundingRect();
    const double scale = (width - 2.0 * margin) / bounds.width();
    const int height = int(std::ceil(bounds.height() * scale)) + 2 * margin;

    QImage glyphs(width, height, QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    {
        // The inner block ends this painter before glyphs is read for the shadow.
        QPainter p(&glyphs);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(margin, margin);
        p.scale(scale, scale);
        // The painter applies the last transform first: the path's top left corner moves to the
        // origin, then it is scaled, then shifted by the margin. The corner is not at 0,0 because
        // the text was placed by its baseline.
        p.translate(-bounds.topLeft());
        p.fillPath(text, Qt::white);
    }

    QImage image(glyphs.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The shadow goes down first and lower by the offset, so the letters cover all but its edge.
    p.drawImage(QPointF(0, kShadowOffset), softShadow(glyphs, kShadowBlur, 0.45));
    p.drawImage(0, 0, glyphs);
    return image;
}

QImage Branding::splash(const QImage& logo, const std::vector<QImage>& stickers, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const QColor base = QColor::fromRgb(kAppColor);
    const QPointF centre(size.width() / 2.0, size.height() * 0.47);
    const double logoWidth = size.width() * 0.7;
    QRadialGradient glow(centre, size.height() * 0.62);
    glow.setColorAt(0, base.lighter(128));
    glow.setColorAt(0.55, base);
    glow.setColorAt(1, base.darker(125));
    // The new image starts with undefined pixels; this opaque fill covers them all.
    p.fillRect(image.rect(), glow);

    // Stickers around the logo: centre (as parts of the size), longer side (part of the width), turn in
    // degrees.
    struct Spot {
        double x, y, side, angle;
    };
    static const Spot spots[] = {
        {0.26, 0.15, 0.36, -12}, {0.76, 0.12, 0.22, 12},  {0.72, 0.30, 0.34, -8}, {0.27, 0.34, 0.30, 8},
        {0.22, 0.67, 0.28, 10},  {0.72, 0.66, 0.32, -10}, {0.46, 0.85, 0.30, -4}, {0.85, 0.87, 0.20, 14},
    };
    // The shorter list decides, so stickers beyond the eight spots are left out and missing ones
    // leave their spot bare.
    const int count = std::min<int>(stickers.size(), std::size(spots));
    for (int i = 0; i < count; ++i) {
        const QImage& s = stickers[i];
        const Spot& spot = spots[i];
        // Scales by the longer side: at a width of 720 a side of 0.36 makes it 259.2 pixels long,
        // whatever the picture's shape.
        const double k = spot.side * size.width() / std::max(s.width(), s.height());
        p.save();
        p.translate(spot.x * size.width(), spot.y * size.height());
        p.rotate(spot.angle);
        p.scale(k, k);
        // Drawn around the origin, which the translation put on the spot, so the sticker turns
        // about its own centre.
        p.drawImage(QPointF(-s.width() / 2.0, -s.height() / 2.0), s);
        p.restore();
    }

    // The height follows the logo's own proportions: at a width of 720 the logo is 504 wide, so
    // one made 600 wide shrinks to 0.84. Painted last, it lies over any sticker that reaches into
    // it.
    const QSizeF logoSize(logoWidth, logo.height() * logoWidth / logo.width());
    p.drawImage(QRectF(centre - QPointF(logoSize.width() / 2, logoSize.height() / 2), logoSize), logo);
    return image;
}

} // namespace assetgen
