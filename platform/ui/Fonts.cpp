/*
 * Picks the family for text that names none and records whether font files were registered. load()
 * does this once, and both getters call it first, so they work without an earlier load().
 * loadFolder() leaves that stored state alone.
 */
#include "ui/Fonts.h"

#include "runtime/Assets.h"
#include "ui/Control.h"

#include <QDir>
#include <QFontDatabase>

namespace ui {

namespace {
bool loaded = false;
bool embedded = false;
QString family;
} // namespace

QStringList Fonts::loadFolder(const QString& folder) {
    QStringList families;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id < 0) {
            qCDebug(lcUi) << "font not loaded:" << dir.filePath(file);
            continue;
        }
        // One file can hold several families and several files can share one, so names already
        // listed are skipped.
        for (const QString& name : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(name)) families.append(name);
    }
    return families;
}

void Fonts::load() {
    if (loaded) return;
    loaded = true;
    const QStringList families = loadFolder(runtime::Assets::resolve(QStringLiteral("/assets/fonts/")));
    if (families.contains(EMBEDDED_FAMILY))
        family = EMBEDDED_FAMILY;
    else if (!families.isEmpty())
        family = families.first();
    else if (QFontDatabase::families().contains(EMBEDDED_FAMILY))
        family = EMBEDDED_FAMILY;
    else
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // Tells whether files were registered, not which family was chosen: an installed
    // EMBEDDED_FAMILY still leaves this false.
    embedded = !families.isEmpty();
    if (!embedded) qCDebug(lcUi) << "no shipped fonts; text uses" << family;
}

bool Fonts::hasEmbeddedFonts() {
    load();
    return embedded;
}

QString Fonts::defaultFamily() {
    load();
    return family;
}

} // namespace ui
