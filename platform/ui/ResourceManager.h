#pragma once

#include <QHash>
#include <QString>

namespace ui {

// The interface texts: bundles of key=value lines (UTF-8, '#' or '!' comments, blanks trimmed) read from
// <root>/<locale>/<bundle>.properties on first use. A missing key returns the key and writes a debug line.
class ResourceManager {
public:
    static inline const QString DEFAULT_LOCALE = QStringLiteral("en_US");

    explicit ResourceManager(QString localeRoot, QString locale = DEFAULT_LOCALE);

    QString getString(const QString& bundle, const QString& key);
    const QString& locale() const { return _locale; }
    void setLocale(const QString& locale);
    bool hasBundle(const QString& bundle);

    // The pairs of one bundle's text; later lines win.
    static QHash<QString, QString> parse(const QByteArray& text);

private:
    const QHash<QString, QString>* bundle(const QString& name);

    QString _root;
    QString _locale;
    QHash<QString, QHash<QString, QString>> _bundles;
    QHash<QString, bool> _missingBundles;
};

} // namespace ui
