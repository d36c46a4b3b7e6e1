/*
 * Looks up interface texts by bundle and key. Lookups go through bundle, which reads and parses a
 * file the first time its name is asked for and then answers from memory, failures included. A
 * change of locale empties both memories, so the next lookup reads the new locale's files.
 */
#include "ui/ResourceManager.h"

#include "runtime/Assets.h"
#include "ui/Control.h"

#include <QDir>
#include <QFile>

namespace ui {

ResourceManager::ResourceManager(QString localeRoot, QString locale)
    : _root(std::move(localeRoot))
    , _locale(std::move(locale)) {}

void ResourceManager::setLocale(const QString& locale) {
    if (_locale == locale) return;
    _locale = locale;
    _bundles.clear();
    _missingBundles.clear();
}

QHash<QString, QString> ResourceManager::parse(const QByteArray& text) {
    QHash<QString, QString> pairs;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('!')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips a line without '=' (-1) and one that starts with it (0). Only the first '='
        // splits, so "a=b=c" gives key "a" and value "b=c".
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        QString value = line.mid(equals + 1).trimmed();
        value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        if (!key.isEmpty()) pairs.insert(key, value);
    }
    return pairs;
}

// The pointer reaches into _bundles, so use it before another bundle is loaded or the locale
// changes.
const QHash<QString, QString>* ResourceManager::bundle(const QString& name) {
    auto it = _bundles.constFind(name);
    if (it != _bundles.constEnd()) return &it.value();
    if (_missingBundles.contains(name)) return nullptr;
    QFile file(QDir(_root).filePath(_locale + QLatin1Char('/') + name + QStringLiteral(".properties")));
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcUi) << "no text bundle" << name << "for" << _locale << "at" << file.fileName();
        // Remembered so that a failed open is not repeated at each lookup; a file added later is
        // found only after a change of locale.
        _missingBundles.insert(name, true);
        return nullptr;
    }
    return &_bundles.insert(name, parse(file.readAll())).value();
}

bool ResourceManager::hasBundle(const QString& name) {
    return bundle(name) != nullptr;
}

QString ResourceManager::getString(const QString& bundleName, const QString& key) {
    if (const auto* texts = bundle(bundleName)) {
        auto it = texts->constFind(key);
        if (it != texts->constEnd()) return it.value();
    }
    qCDebug(lcUi) << "no text for" << key << "in bundle" << bundleName;
    return key;
}

} // namespace ui
