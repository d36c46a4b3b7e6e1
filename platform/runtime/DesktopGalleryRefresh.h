#pragma once

#include "runtime/GalleryRefresh.h"

namespace runtime {

// The desktop keeps no gallery index: a new file is listed as it is; refresh only notes it.
class DesktopGalleryRefresh : public GalleryRefresh {
public:
    bool isSupported() const override { return true; }
    void refresh(const QString& absolutePath) override;
};

} // namespace runtime
