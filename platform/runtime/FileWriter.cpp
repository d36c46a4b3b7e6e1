#include "runtime/FileWriter.h"

#include "runtime/EventDispatcher.h"

#include <QDir>
#include <QStandardPaths>

namespace runtime {

FileWriter::~FileWriter() = default;

QString cameraFolder() {
#ifdef Q_OS_ANDROID
    return QStringLiteral("/mnt/sdcard/DCIM/Camera/");
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    if (!QDir().mkpath(folder)) qCDebug(lcRuntime) << "cannot make the pictures folder" << folder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
#endif
}

} // namespace runtime
