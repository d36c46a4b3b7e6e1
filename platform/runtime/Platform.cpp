/*
 * Supplies the desktop implementations of the device services. The make methods hand the caller a
 * new object on each call, while the methods that return a reference create their service on first
 * use and keep it until the platform is destroyed. The window is only watched, not owned, and
 * reads as null once it is gone.
 */
#include "runtime/Platform.h"

#include "runtime/AtomicFileWriter.h"
#include "runtime/DesktopGalleryRefresh.h"
#include "runtime/DesktopInstagramHandOffFactory.h"
#include "runtime/DesktopShareSheet.h"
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
    // The capture gets the window as it is at this call; a later setWindow does not reach captures
    // already made.
    return std::make_unique<QtCameraCapture>(_window);
}

FileWriter& Platform::fileWriter() {
    // There is no lock around the test and the creation, so calls belong on one thread. The
    // reference must not be used after the platform is gone.
    if (!_fileWriter) _fileWriter = std::make_unique<AtomicFileWriter>();
    return *_fileWriter;
}

GalleryRefresh& Platform::galleryRefresh() {
    if (!_galleryRefresh) _galleryRefresh = std::make_unique<DesktopGalleryRefresh>();
    return *_galleryRefresh;
}

InstagramHandOffFactory& Platform::instagramHandOffs() {
    if (!_instagramHandOffs) _instagramHandOffs = std::make_unique<DesktopInstagramHandOffFactory>();
    return *_instagramHandOffs;
}

ShareSheet& Platform::shareSheet() {
    if (!_shareSheet) _shareSheet = std::make_unique<DesktopShareSheet>();
    return *_shareSheet;
}

QString Platform::cameraFolder() {
    // The qualifier picks the namespace's free function; without it the name would find this
    // method, which would call itself without end.
    return runtime::cameraFolder();
}

} // namespace runtime
