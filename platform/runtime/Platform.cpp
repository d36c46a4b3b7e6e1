#include "runtime/Platform.h"

#include "runtime/AtomicFileWriter.h"
#include "runtime/DesktopGalleryRefresh.h"
#include "runtime/FileDialogGalleryBrowser.h"
#include "runtime/QtCameraCapture.h"
#include "runtime/QtImageLoader.h"

#include <QWidget>

namespace runtime {

Platform::Platform(QWidget* window)
    : _window(window) {}

Platform::~Platform() = default;

QWidget* Platform::window() const {
    return _window;
}

void Platform::setWindow(QWidget* window) {
    _window = window;
}

std::unique_ptr<ImageLoader> Platform::makeImageLoader() {
    return std::make_unique<QtImageLoader>();
}

std::unique_ptr<GalleryBrowser> Platform::makeGalleryBrowser() {
    return std::make_unique<FileDialogGalleryBrowser>(_window);
}

std::unique_ptr<CameraCapture> Platform::makeCameraCapture() {
    return std::make_unique<QtCameraCapture>(_window);
}

FileWriter& Platform::fileWriter() {
    if (!_fileWriter) _fileWriter = std::make_unique<AtomicFileWriter>();
    return *_fileWriter;
}

GalleryRefresh& Platform::galleryRefresh() {
    if (!_galleryRefresh) _galleryRefresh = std::make_unique<DesktopGalleryRefresh>();
    return *_galleryRefresh;
}

QString Platform::cameraFolder() {
    return runtime::cameraFolder();
}

} // namespace runtime
