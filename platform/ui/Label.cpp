/*
 * Wraps one TextRenderer child: draw() passes it the explicit width, or NaN for none, and takes
 * the measured text as the label's size.
 */
#include "ui/Label.h"

#include "ui/TextRenderer.h"

namespace ui {

Label::Label() {
    _renderer = addChild(std::make_unique<TextRenderer>());
    _renderer->setTouchable(false);
}

Label::Label(const QString& text)
    : Label() {
    _renderer->setText(text);
}

Label::~Label() = default;

double Label::baseline() const {
    return _renderer->y() + _renderer->baseline();
}

void Label::initialize() {
    setHitsWholeRectangle(true);
}

void Label::draw() {
    _renderer->setWidth(hasExplicitWidth() ? explicitWidth() : NAN);
    const QSizeF size = _renderer->measureText();
    // An explicit height still replaces the text's height inside setSizeInternal().
    setSizeInternal(hasExplicitWidth() ? explicitWidth() : size.width(), size.height());
}

} // namespace ui
