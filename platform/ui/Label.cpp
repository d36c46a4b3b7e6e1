#include "ui/Label.h"

#include "ui/TextRenderer.h"

namespace ui {

Label::Label() {
    _renderer = addChild(std::make_unique<TextRenderer>());
    _renderer->setTouchable(false);
}

Label::Label(const QString& text)
    : Label() {
    _text = text;
}

Label::~Label() = default;

void Label::setText(const QString& text) {
    if (_text == text) return;
    _text = text;
    invalidate(INVALIDATION_FLAG_DATA);
}

void Label::setTextFormat(const TextFormat& format) {
    _textFormat = format;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::setWordWrap(bool value) {
    if (_wordWrap == value) return;
    _wordWrap = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::setMaxWidth(double value) {
    _maxWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Label::setEmbedFonts(bool value) {
    _embedFonts = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

double Label::baseline() const {
    return _renderer->y() + _renderer->baseline();
}

void Label::initialize() {
    setHitsWholeRectangle(true);
}

void Label::draw() {
    _renderer->setText(_text);
    _renderer->setTextFormat(_textFormat);
    _renderer->setWordWrap(_wordWrap);
    _renderer->setEmbedFonts(_embedFonts);
    _renderer->setMaxWidth(_maxWidth);
    _renderer->setWidth(hasExplicitWidth() ? explicitWidth() : NAN);
    const QSizeF size = _renderer->measureText();
    setSizeInternal(hasExplicitWidth() ? explicitWidth() : size.width(), size.height());
}

} // namespace ui
