#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace ui {

enum class HorizontalAlign { Left, Center, Right };

// How text looks: font family (empty: the app's embedded font), size in pixels, colour, weight, alignment.
class TextFormat {
public:
    TextFormat() = default;
    TextFormat(QString font, double size, QColor color = Qt::black, bool bold = false,
               HorizontalAlign align = HorizontalAlign::Left)
        : _font(std::move(font))
        , _size(size)
        , _color(color)
        , _bold(bold)
        , _align(align) {}

    const QString& font() const { return _font; }
    void setFont(const QString& family) { _font = family; }
    double size() const { return _size; }
    void setSize(double pixels) { _size = pixels; }
    QColor color() const { return _color; }
    void setColor(QColor color) { _color = color; }
    bool bold() const { return _bold; }
    void setBold(bool value) { _bold = value; }
    HorizontalAlign align() const { return _align; }
    void setAlign(HorizontalAlign align) { _align = align; }

    // The font to draw with, sized in pixels; an empty family is the embedded one.
    QFont toFont() const;

    bool operator==(const TextFormat& other) const = default;

private:
    QString _font;
    double _size = 12;
    QColor _color = Qt::black;
    bool _bold = false;
    HorizontalAlign _align = HorizontalAlign::Left;
};

} // namespace ui
