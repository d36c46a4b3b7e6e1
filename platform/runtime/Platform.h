#pragma once

#include "runtime/CameraCapture.h"
#include "runtime/FileWriter.h"
#include "runtime/GalleryBrowser.h"
#include "runtime/GalleryRefresh.h"
#include "runtime/ImageLoader.h"
#include "runtime/InstagramHandOffFactory.h"
#include "runtime/ShareSheet.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace runtime {

// Hands the app the device's services. This class is the desktop's; tests derive from it and override what
// they fake. A window's owner holds one and hands it to whoever needs the device's services.
class Platform {
public:
    // `window` (may be null, or set later) is the app window that dialogs and the camera open over.
    explicit Platform(QWidget* window = nullptr);
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    QWidget* window() const;
    void setWindow(QWidget* window);

    virtual std::unique_ptr<ImageLoader> makeImageLoader();
    virtual std::unique_ptr<GalleryBrowser> makeGalleryBrowser();
    virtual std::unique_ptr<CameraCapture> makeCameraCapture();
    virtual FileWriter& fileWriter();
    virtual GalleryRefresh& galleryRefresh();
    virtual InstagramHandOffFactory& instagramHandOffs();
    // The one share sheet of the platform.
    virtual ShareSheet& shareSheet();
    // Where saved pictures go, ending in '/'.
    virtual QString cameraFolder();

private:
    QPointer<QWidget> _window;
    std::unique_ptr<FileWriter> _fileWriter;
    std::unique_ptr<GalleryRefresh> _galleryRefresh;
    std::unique_ptr<InstagramHandOffFactory> _instagramHandOffs;
    std::unique_ptr<ShareSheet> _shareSheet;
};

} // namespace runtime
