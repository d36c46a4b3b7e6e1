/*
 * Lays out pictures with captions on one sheet, in titled sections whose rows wrap at a fixed
 * width. section() and add() only store what they are given; render() does the work in two passes.
 * The first works out every rectangle and so the sheet's height, which must be known before the
 * image can be created, and the second paints into those rectangles. render() changes nothing in
 * the object, so more tiles can be added and the sheet rendered again.
 */
#include "ContactSheet.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace contactsheet {

namespace {

constexpr int margin = 24;
constexpr int gap = 18;
constexpr int captionGap = 6;
constexpr int minCaptionWidth = 180;
const QColor paper(0xe4, 0xe5, 0xea);
const QColor ink(0x22, 0x23, 0x2b);

QFont captionFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    return font;
}

QFont headingFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    return font;
}

QSize pictureSize(const QImage& picture, double scale) {
    // Each side is kept to at least 1 pixel, so a tiny scale cannot round a picture away to an
    // empty size.
    return QSize(std::max(1, static_cast<int>(std::lround(picture.width() * scale))),
                 std::max(1, static_cast<int>(std::lround(picture.height() * scale))));
}

void checkerboard(QPainter& painter, const QRect& rect) {
    constexpr int square = 10;
    painter.save();
    // Squares at the right and bottom edges may stick out of the rectangle, and the clip cuts them
    // off.
    painter.setClipRect(rect);
    for (int y = rect.top(); y <= rect.bottom(); y += square)
        for (int x = rect.left(); x <= rect.right(); x += square)
            painter.fillRect(x, y, square, square,
                             ((x - rect.left() + y - rect.top()) / square) % 2 ? QColor(0xc8, 0xc8, 0xc8)
                                                                               : QColor(0xf6, 0xf6, 0xf6));
    painter.restore();
}

} // namespace

ContactSheet::ContactSheet(int width)
    : _width(width) {}

void ContactSheet::section(const QString& title) {
    _sections.push_back({title, {}});
}

void ContactSheet::add(const QImage& picture, const QString& caption, double scale, QColor backing) {
    // Tiles added before any section go into one without a title, for which render() leaves out
    // the heading.
    if (_sections.empty()) section({});
    _sections.back().tiles.push_back({picture, caption, scale, backing});
}

int ContactSheet::contentWidth() const {
    return _width - 2 * margin;
}

QImage ContactSheet::render() const {
    // Measured with the same fonts that the second pass draws with; if they differed, text would
    // no longer fit its rectangle.
    const QFontMetrics captionMetrics(captionFont());
    const QFontMetrics headingMetrics(headingFont());
    const int usable = contentWidth();

    struct Placed {
        const Tile* tile;
        QRect picture;
        QRect caption;
    };
    struct Heading {
        QString text;
        QRect rect;
    };
    // Each entry points at a tile inside _sections, which stays put because render() does not
    // alter it.
    std::vector<Placed> placed;
    std::vector<Heading> headings;

    // First pass: positions; rows wrap at the sheet's width and are as tall as their tallest tile.
    int y = margin;
    for (const Section& section : _sections) {
        if (!section.title.isEmpty()) {
            headings.push_back({section.title, QRect(margin, y, usable, headingMetrics.height())});
            y += headingMetrics.height() + gap / 2;
        }
        int x = margin, rowHeight = 0;
        for (const Tile& tile : section.tiles) {
            const QSize size = pictureSize(tile.picture, tile.scale);
            // Small pictures still get 180 pixels so their captions have room, and no cell is
            // wider than the usable width.
            const int cellWidth = std::min(usable, std::max(size.width(), minCaptionWidth));
            // The height of 1000 is just room to wrap in; the box that comes back has the height
            // the text really takes.
            const QRect captionBox = captionMetrics.boundingRect(
                QRect(0, 0, cellWidth, 1000), Qt::AlignHCenter | Qt::TextWordWrap, tile.caption);
            const int cellHeight = size.height() + captionGap + captionBox.height();
            // The first test keeps the first tile of a row where it is, so a cell as wide as the
            // sheet does not leave an empty row above it.
            if (x > margin && x + cellWidth > margin + usable) {
                x = margin;
                y += rowHeight + gap;
                rowHeight = 0;
            }
            const QRect pictureRect(x + (cellWidth - size.width()) / 2, y, size.width(), size.height());
            // QRect::bottom() is the last row inside the picture, so the 1 steps past it before
            // the caption gap.
            placed.push_back(
                {&tile, pictureRect,
                 QRect(x, pictureRect.bottom() + 1 + captionGap, cellWidth, captionBox.height())});
            x += cellWidth + gap;
            rowHeight = std::max(rowHeight, cellHeight);
        }
        y += rowHeight + 2 * gap;
    }

    // y already includes two gaps after the last row, and one is taken back. A single untitled row
    // 100 high ends at 124, y is 160 and the sheet is 166 high, leaving 42 below the row.
    QImage sheet(_width, y + margin - gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(paper);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(ink);
    painter.setFont(headingFont());
    for (const Heading& heading : headings) {
        painter.drawText(heading.rect, Qt::AlignLeft | Qt::AlignVCenter, heading.text);
        // The rule is 2 pixels high and fits in the half gap, 9 pixels, that the first pass left
        // under the heading.
        painter.fillRect(QRect(margin, heading.rect.bottom() + 2, usable, 2), QColor(0xb0, 0xb2, 0xbc));
    }
    painter.setFont(captionFont());
    for (const Placed& p : placed) {
        if (p.tile->backing.isValid())
            painter.fillRect(p.picture, p.tile->backing);
        else
            checkerboard(painter, p.picture);
        // Smooth downscaling averages the pixels; a scaled draw would only sample them.
        const QImage& source = p.tile->picture;
        // A picture already at its final size is drawn pixel for pixel, without resampling.
        if (source.size() == p.picture.size())
            painter.drawImage(p.picture.topLeft(), source);
        else
            painter.drawImage(p.picture.topLeft(), source.scaled(p.picture.size(), Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation));
        painter.setPen(ink);
        painter.drawText(p.caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, p.tile->caption);
    }
    painter.end();
    return sheet;
}

} // namespace contactsheet
