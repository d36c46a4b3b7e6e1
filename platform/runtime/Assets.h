#pragma once

#include <QString>

namespace runtime {

// Where the app's assets are installed: "assets/" beside the executable, else the build's asset folder.
class Assets {
public:
    // An app-relative path ("assets/system/splashlite.png" or "/assets/theme/logo.png") as a file path.
    static QString resolve(const QString& appPath);
    static QString root();
};

} // namespace runtime
