/*
 * Creates a file in steps, any of which can fail: check the path, fill a temporary, push it to
 * disk, set its permissions, rename it. A failure is logged and returns false; before the rename,
 * the QTemporaryFile's destructor does the clean-up.
 */
#include "runtime/AtomicFileWriter.h"

#include "runtime/EventDispatcher.h"

#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace runtime {

bool AtomicFileWriter::write(const QString& absolutePath, const QByteArray& bytes) {
    const QFileInfo target(absolutePath);
    if (!target.isAbsolute() || target.fileName().isEmpty()) {
        qCDebug(lcRuntime) << "write: not an absolute file path" << absolutePath;
        return false;
    }
    if (entryExists(absolutePath)) {
        qCDebug(lcRuntime) << "write: file exists" << absolutePath;
        return false;
    }

    // Sharing the target's folder keeps the rename on one file system; "/p/a.jpg" gets a temporary
    // such as "/p/.a.jpg.Xbkqzt".
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        qCDebug(lcRuntime) << "write: cannot create a file in" << target.absolutePath()
                           << temporary.errorString();
        return false;
    }
    // A short write counts as a failure. flush() must empty Qt's buffer first, as fsync() covers
    // only what the system has been handed.
    bool written = temporary.write(bytes) == bytes.size() && temporary.flush();
#ifdef Q_OS_UNIX
    written = written && ::fsync(temporary.handle()) == 0;
#endif
    // QTemporaryFile creates its file for the owner alone; this widens it to 0644.
    written = written && temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!written) {
        qCDebug(lcRuntime) << "write: writing failed" << absolutePath << temporary.errorString();
        return false;
    }

    // Once renamed, the file must outlive the QTemporaryFile; a failed rename removes the temporary.
    temporary.setAutoRemove(false);
    // QFile's rename refuses an existing target, which also covers a file that appeared since the
    // check above.
    if (!temporary.rename(absolutePath)) {
        qCDebug(lcRuntime) << "write: cannot create" << absolutePath << temporary.errorString();
        if (!temporary.fileName().isEmpty()) temporary.remove();
        return false;
    }
    qCDebug(lcRuntime) << "wrote" << bytes.size() << "bytes to" << absolutePath;
    return true;
}

} // namespace runtime
