/*
 * Maps app-relative paths to paths under one root folder, which is looked up anew on each call.
 */
#include "runtime/Assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace runtime {

QString Assets::root() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/assets");
    if (QFileInfo(beside).isDir()) return beside;
#ifdef VORLIX_ASSETS_DIR
    return QStringLiteral(VORLIX_ASSETS_DIR);
#else
    // With no build folder defined, this path is returned even though no such folder was found.
    return beside;
#endif
}

QString Assets::resolve(const QString& appPath) {
    QString relative = appPath;
    while (relative.startsWith('/'))
        relative.remove(0, 1);
    // One leading "assets/" is dropped because root() already stands for that folder:
    // "/assets/theme/logo.png" becomes root() + "/theme/logo.png".
    if (relative.startsWith(QStringLiteral("assets/")))
        relative.remove(0, 7);
    else if (relative == QStringLiteral("assets"))
        relative.clear();
    return QDir::cleanPath(root() + '/' + relative);
}

} // namespace runtime
