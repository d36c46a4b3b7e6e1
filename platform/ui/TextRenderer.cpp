/*
 * Lays out a text with QTextLayout, measures it and paints it. Setters only mark the layout stale
 * and ask for a redraw; ensureLayout rebuilds it when a size, a bound or a painting next needs it,
 * and fills _layout, _measured and _drawn together. Code that reads these three must call
 * ensureLayout first. boxWidth does not do so itself and relies on its callers.
 */
#include "ui/TextRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <limits>

namespace ui {

TextRenderer::TextRenderer() = default;

TextRenderer::TextRenderer(const QString& text, const TextFormat& format)
    : _text(text)
    , _format(format) {}

TextRenderer::~TextRenderer() = default;

void TextRenderer::changed() {
    _dirty = true;
    requestRedraw();
}

void TextRenderer::setText(const QString& text) {
    if (_text == text) return;
    // This request is made while the bounds are still those of the old text; changed() makes
    // another for the new one. The other setters keep the same order.
    requestRedraw();
    _text = text;
    changed();
}

void TextRenderer::setTextFormat(const TextFormat& format) {
    if (_format == format) return;
    requestRedraw();
    _format = format;
    changed();
}

void TextRenderer::setWordWrap(bool value) {
    if (_wordWrap == value) return;
    requestRedraw();
    _wordWrap = value;
    changed();
}

void TextRenderer::setMaxWidth(double value) {
    // NaN stands for unset and never equals itself, so the second test is what makes two unset
    // values count as the same.
    if (_maxWidth == value || (std::isnan(_maxWidth) && std::isnan(value))) return;
    requestRedraw();
    _maxWidth = value;
    changed();
}

void TextRenderer::setWidth(double value) {
    if (_explicitWidth == value || (std::isnan(_explicitWidth) && std::isnan(value))) return;
    requestRedraw();
    _explicitWidth = value;
    changed();
}

void TextRenderer::setHeight(double value) {
    if (_explicitHeight == value || (std::isnan(_explicitHeight) && std::isnan(value))) return;
    requestRedraw();
    _explicitHeight = value;
    changed();
}

void TextRenderer::ensureLayout() const {
    if (!_dirty) return;
    _dirty = false;
    QString text = _text;
    // QTextLayout starts a new line at a line separator, not at '\n'.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    _layout = std::make_unique<QTextLayout>(text, _format.toFont());
    QTextOption option;
    option.setWrapMode(_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    _layout->setTextOption(option);
    _layout->setCacheEnabled(true);

    // A width no text reaches, so without wrapping the lines end only at separators. With
    // wrapping, an explicit width goes before the maximum.
    double wrapWidth = std::numeric_limits<double>::max() / 4;
    if (_wordWrap) {
        if (hasExplicitWidth())
            wrapWidth = _explicitWidth;
        else if (!std::isnan(_maxWidth))
            wrapWidth = _maxWidth;
    }
    double y = 0;
    double widest = 0;
    _layout->beginLayout();
    for (QTextLine line = _layout->createLine(); line.isValid(); line = _layout->createLine()) {
        line.setLineWidth(std::max(1.0, wrapWidth));
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    _layout->endLayout();
    // An empty text still gets one line from the layout; dropping its height makes the text
    // measure 0 by 0.
    if (_text.isEmpty()) y = 0;
    // An unwrapped line may be longer than the maximum: the measured width is capped, the line
    // itself is not.
    if (!std::isnan(_maxWidth)) widest = std::min(widest, _maxWidth);
    _measured = QSizeF(std::ceil(widest), std::ceil(y));

    // Each line takes its place within the box.
    const double box = boxWidth();
    // A second pass, because the box can be as wide as the widest line, known only now. In a box
    // of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned; a line wider
    // than the box gets a negative start.
    for (int i = 0; i < _layout->lineCount(); ++i) {
        QTextLine line = _layout->lineAt(i);
        double x = 0;
        if (_format.align() == HorizontalAlign::Center)
            x = (box - line.naturalTextWidth()) / 2;
        else if (_format.align() == HorizontalAlign::Right)
            x = box - line.naturalTextWidth();
        line.setPosition(QPointF(x, line.position().y()));
    }
    // Glyphs may reach past their lines (italics, accents, the box narrower than the text).
    QRectF drawn;
    for (int i = 0; i < _layout->lineCount(); ++i)
        drawn |= _layout->lineAt(i).naturalTextRect();
    // A quarter of the font's height, rounded up: a height of 18 adds 5 on each side.
    const double overhang = std::ceil(QFontMetricsF(_layout->font()).height() / 4);
    _drawn = drawn.adjusted(-overhang, -overhang, overhang, overhang);
}

double TextRenderer::boxWidth() const {
    return hasExplicitWidth() ? _explicitWidth : _measured.width();
}

QSizeF TextRenderer::measureText() const {
    ensureLayout();
    return _measured;
}

double TextRenderer::width() const {
    ensureLayout();
    // The explicit width is unscaled, the result is scaled: setWidth(100) at a scale of 2 gives
    // 200 here.
    return boxWidth() * scaleX();
}

double TextRenderer::height() const {
    ensureLayout();
    return (std::isnan(_explicitHeight) ? _measured.height() : _explicitHeight) * scaleY();
}

double TextRenderer::baseline() const {
    ensureLayout();
    if (_layout->lineCount() == 0) return QFontMetricsF(_format.toFont()).ascent();
    return _layout->lineAt(0).y() + _layout->lineAt(0).ascent();
}

int TextRenderer::numLines() const {
    ensureLayout();
    return _text.isEmpty() ? 0 : _layout->lineCount();
}

QRectF TextRenderer::localBounds() const {
    ensureLayout();
    return {0, 0, boxWidth(), std::isnan(_explicitHeight) ? _measured.height() : _explicitHeight};
}

QRectF TextRenderer::drawnBounds() const {
    if (_text.isEmpty()) return {};
    ensureLayout();
    // Painting does not clip to the box, so the area covers the box and also any text that reaches
    // past it.
    return localBounds() | _drawn;
}

void TextRenderer::render(QPainter& painter, double alpha) const {
    if (_text.isEmpty()) return;
    ensureLayout();
    // setOpacity replaces the painter's opacity rather than multiplying it, so alpha has to be the
    // full value.
    painter.setOpacity(alpha);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(_format.color());
    // The lines already carry their aligned positions, so the layout is drawn at the origin.
    _layout->draw(&painter, QPointF(0, 0));
}

} // namespace ui
