#pragma once

#include "ui/Control.h"
#include "ui/TextFormat.h"
#include "ui/TextRenderer.h"

namespace ui {

// A control that shows text through a text renderer; the theme gives it its text format.
// It measures itself from the text; an explicit width is the width the text aligns and wraps within.
// The text and its look are the renderer's own: each setter passes the value on and lays the label out.
class Label : public Control {
public:
    Label();
    explicit Label(const QString& text);
    ~Label() override;

    const QString& text() const { return _renderer->text(); }
    void setText(const QString& text) { pass(&TextRenderer::setText, text, INVALIDATION_FLAG_DATA); }
    const TextFormat& textFormat() const { return _renderer->textFormat(); }
    void setTextFormat(const TextFormat& format) { pass(&TextRenderer::setTextFormat, format); }
    bool wordWrap() const { return _renderer->wordWrap(); }
    void setWordWrap(bool value) { pass(&TextRenderer::setWordWrap, value); }
    double maxWidth() const { return _renderer->maxWidth(); }
    void setMaxWidth(double value) { pass(&TextRenderer::setMaxWidth, value, INVALIDATION_FLAG_SIZE); }
    bool embedFonts() const { return _renderer->embedFonts(); }
    void setEmbedFonts(bool value) { pass(&TextRenderer::setEmbedFonts, value); }

    TextRenderer* textRenderer() const { return _renderer; }
    // The first line's baseline, from the label's top.
    double baseline() const;

protected:
    void initialize() override;
    void draw() override;

private:
    template <class V, class A>
    void pass(void (TextRenderer::*setter)(V), const A& value, unsigned flags = INVALIDATION_FLAG_STYLES) {
        (_renderer->*setter)(value);
        invalidate(flags);
    }

    TextRenderer* _renderer = nullptr;
};

} // namespace ui
