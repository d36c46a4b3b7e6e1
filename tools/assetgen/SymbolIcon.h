#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace assetgen {

// A one-colour glyph from an SVG file (Material Symbols), on transparency.
class SymbolIcon {
public:
    // The SVG drawn into a `size` square, every painted pixel turned to `color`, mirrored left to right when
    // asked; null when it cannot be read.
    static QImage render(const QString& svgPath, int size, const QColor& color, bool mirrored = false);
};

} // namespace assetgen
