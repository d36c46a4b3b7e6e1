#pragma once

#include <QByteArray>
#include <QString>

namespace runtime {

// Writes whole files by absolute path.
class FileWriter {
public:
    FileWriter() = default;
    virtual ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // True when the file now holds exactly `bytes`.
    virtual bool write(const QString& absolutePath, const QByteArray& bytes) = 0;
};

// True when the folder holds an entry of that name: a file, a folder, or a link, even one to nothing.
bool entryExists(const QString& absolutePath);

// The folder that saved pictures go to, ending in '/': the camera roll on Android, the user's Pictures
// folder on the desktop (made when missing).
QString cameraFolder();

} // namespace runtime
