#pragma once

#include <QString>

namespace runtime {

// Tells the device's picture gallery about a new file so that it lists it.
class GalleryRefresh {
public:
    GalleryRefresh() = default;
    virtual ~GalleryRefresh();
    GalleryRefresh(const GalleryRefresh&) = delete;
    GalleryRefresh& operator=(const GalleryRefresh&) = delete;

    // Whether the device has a gallery to tell.
    virtual bool isSupported() const = 0;
    virtual void refresh(const QString& absolutePath) = 0;
};

} // namespace runtime
