#pragma once

#include "ui/Control.h"
#include "ui/TextFormat.h"

namespace ui {

class TextRenderer;

// A control that shows text through a text renderer; the theme gives it its text format.
// It measures itself from the text; an explicit width is the width the text aligns and wraps within.
class Label : public Control {
public:
    Label();
    explicit Label(const QString& text);
    ~Label() override;

    const QString& text() const { return _text; }
    void setText(const QString& text);
    const TextFormat& textFormat() const { return _textFormat; }
    void setTextFormat(const TextFormat& format);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool value);
    double maxWidth() const { return _maxWidth; }
    void setMaxWidth(double value);
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool value);

    TextRenderer* textRenderer() const { return _renderer; }
    // The first line's baseline, from the label's top.
    double baseline() const;

protected:
    void initialize() override;
    void draw() override;

private:
    QString _text;
    TextFormat _textFormat;
    bool _wordWrap = false;
    bool _embedFonts = false;
    double _maxWidth = NAN;
    TextRenderer* _renderer = nullptr;
};

} // namespace ui
