#pragma once

#include "display/DisplayObject.h"
#include "ui/TextFormat.h"

#include <QTextLayout>

#include <cmath>
#include <memory>

namespace ui {

// A display leaf that draws text: lines broken at the text's own line breaks and, with word wrap, within
// the maximum width (or the explicit width); lines aligned within the text's box. Its size is measured
// from the laid-out text unless an explicit width or height is set; setting them never scales.
class TextRenderer : public display::DisplayObject {
public:
    TextRenderer();
    explicit TextRenderer(const QString& text, const TextFormat& format = {});
    ~TextRenderer() override;

    const QString& text() const { return _text; }
    void setText(const QString& text);
    const TextFormat& textFormat() const { return _format; }
    void setTextFormat(const TextFormat& format);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool value);
    // The widest the text may grow before it wraps (with word wrap); NaN for no limit.
    double maxWidth() const { return _maxWidth; }
    void setMaxWidth(double value);
    // The shipped fonts are registered at start; kept for the controls that ask for them.
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool value) { _embedFonts = value; }

    double width() const override;
    double height() const override;
    void setWidth(double value) override;
    void setHeight(double value) override;
    bool hasExplicitWidth() const { return !std::isnan(_explicitWidth); }

    // The size the text takes, laid out as it stands.
    QSizeF measureText() const;
    // Lays the text out now, so its size is known (it is also laid out on demand).
    void validate() const { ensureLayout(); }
    // The first line's baseline, from the top of the box.
    double baseline() const;
    int numLines() const;

    QRectF localBounds() const override;
    QRectF drawnBounds() const override;
    void render(QPainter& painter, double alpha) const override;

private:
    void changed();
    void ensureLayout() const;
    double boxWidth() const;

    QString _text;
    TextFormat _format;
    bool _wordWrap = false;
    bool _embedFonts = false;
    double _maxWidth = NAN;
    double _explicitWidth = NAN;
    double _explicitHeight = NAN;

    mutable std::unique_ptr<QTextLayout> _layout;
    mutable QSizeF _measured;
    mutable bool _dirty = true;
    mutable QRectF _drawn; // where the laid-out glyphs may paint
};

} // namespace ui
