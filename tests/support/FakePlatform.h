#pragma once

#include "runtime/Platform.h"
#include "support/FakeCameraCapture.h"
#include "support/FakeGalleryBrowser.h"
#include "support/FakeImageLoader.h"
#include "support/FakeInstagramHandOffFactory.h"
#include "support/MemoryFileWriter.h"
#include "support/RecordingGalleryRefresh.h"
#include "support/RecordingShareSheet.h"

#include <memory>

namespace support {

// A platform of fakes for a test's window. It hands out fake loaders, browsers and cameras and keeps
// track of the last of each while that one exists; files go to memory.
class FakePlatform : public runtime::Platform {
public:
    FakePlatform();
    ~FakePlatform() override;

    std::unique_ptr<runtime::ImageLoader> makeImageLoader() override;
    std::unique_ptr<runtime::GalleryBrowser> makeGalleryBrowser() override;
    std::unique_ptr<runtime::CameraCapture> makeCameraCapture() override;
    runtime::FileWriter& fileWriter() override { return _fileWriter; }
    runtime::GalleryRefresh& galleryRefresh() override { return _galleryRefresh; }
    runtime::InstagramHandOffFactory& instagramHandOffs() override { return _instagramHandOffs; }
    runtime::ShareSheet& shareSheet() override { return _shareSheet; }
    QString cameraFolder() override { return _cameraFolder; }

    // The last one made, or null once it is gone.
    FakeImageLoader* imageLoader() const { return *_imageLoader; }
    FakeGalleryBrowser* galleryBrowser() const { return *_galleryBrowser; }
    FakeCameraCapture* cameraCapture() const { return *_cameraCapture; }
    int imageLoadersMade() const { return _imageLoadersMade; }
    int galleryBrowsersMade() const { return _galleryBrowsersMade; }
    int cameraCapturesMade() const { return _cameraCapturesMade; }

    // For browsers and cameras made from now on.
    void setGallerySupported(bool supported) { _gallerySupported = supported; }
    void setCameraSupported(bool supported) { _cameraSupported = supported; }

    MemoryFileWriter& memoryFileWriter() { return _fileWriter; }
    RecordingGalleryRefresh& recordingGalleryRefresh() { return _galleryRefresh; }
    FakeInstagramHandOffFactory& fakeInstagramHandOffs() { return _instagramHandOffs; }
    RecordingShareSheet& recordingShareSheet() { return _shareSheet; }
    void setCameraFolder(QString folder) { _cameraFolder = std::move(folder); }

private:
    MemoryFileWriter _fileWriter;
    RecordingGalleryRefresh _galleryRefresh;
    FakeInstagramHandOffFactory _instagramHandOffs;
    RecordingShareSheet _shareSheet;
    QString _cameraFolder = QStringLiteral("/mnt/sdcard/DCIM/Camera/");
    bool _gallerySupported = true;
    bool _cameraSupported = true;
    std::shared_ptr<FakeImageLoader*> _imageLoader;
    std::shared_ptr<FakeGalleryBrowser*> _galleryBrowser;
    std::shared_ptr<FakeCameraCapture*> _cameraCapture;
    int _imageLoadersMade = 0;
    int _galleryBrowsersMade = 0;
    int _cameraCapturesMade = 0;
};

} // namespace support
