#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The fonts shipped with the app (assets/fonts/*.ttf, *.otf), registered with Qt once at start.
// Without them the text falls back to an installed font of the same family, else the system's.
class Fonts {
public:
    static inline const QString EMBEDDED_FAMILY = QStringLiteral("Comfortaa");

    // Registers the shipped fonts; later calls do nothing.
    static void load();
    // Whether a shipped font file was registered.
    static bool hasEmbeddedFonts();
    // The family text uses when its format names none.
    static QString defaultFamily();
    // Registers the fonts of one folder (tests, tools); returns the families found.
    static QStringList loadFolder(const QString& folder);
};

} // namespace ui
