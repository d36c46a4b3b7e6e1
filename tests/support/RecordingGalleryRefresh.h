/*
 * Stands in for the gallery refresh in tests, which choose what isSupported() answers.
 */
#pragma once

#include "runtime/GalleryRefresh.h"

#include <QStringList>

namespace support {

// Records the paths it is told about.
class RecordingGalleryRefresh : public runtime::GalleryRefresh {
public:
    bool isSupported() const override { return _supported; }
    // Records the path even while isSupported() answers false.
    void refresh(const QString& absolutePath) override;

    void setSupported(bool supported) { _supported = supported; }
    const QStringList& paths() const { return _paths; }

private:
    bool _supported = true;
    QStringList _paths;
};

} // namespace support
