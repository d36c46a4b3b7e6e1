/*
 * Tells whether a path is already taken and picks the folder for saved pictures.
 */
#include "runtime/FileWriter.h"

#include "runtime/EventDispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace runtime {

FileWriter::~FileWriter() = default;

bool entryExists(const QString& absolutePath) {
    const QFileInfo entry(absolutePath);
    // exists() follows links and is false for one whose target is gone; isSymLink() catches that
    // case.
    return entry.exists() || entry.isSymLink();
}

QString cameraFolder() {
#ifdef Q_OS_ANDROID
    return QStringLiteral("/mnt/sdcard/DCIM/Camera/");
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    // A failure is logged but the folder is still returned, so a later write can fail.
    if (!QDir().mkpath(folder)) qCDebug(lcRuntime) << "cannot make the pictures folder" << folder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
#endif
}

} // namespace runtime
