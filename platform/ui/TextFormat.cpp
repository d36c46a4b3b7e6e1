/*
 * Turns a format into a QFont, with the size rounded to whole pixels and kept at 1 or more.
 */
#include "ui/TextFormat.h"

#include "ui/Fonts.h"

#include <algorithm>

namespace ui {

QFont TextFormat::toFont() const {
    QFont font(_font.isEmpty() ? Fonts::defaultFamily() : _font);
    font.setPixelSize(std::max(1, qRound(_size)));
    font.setBold(_bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace ui
