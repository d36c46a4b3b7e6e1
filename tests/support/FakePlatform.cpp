/*
 * Makes the fake loaders, browsers and cameras that the code under test asks for, and counts them
 * by kind. Each kind has one shared slot, empty at first, through which the test reaches the
 * latest object. The support switches are read while a browser or camera is made, so a test must
 * set them before that.
 */
#include "support/FakePlatform.h"

#include "support/Tracked.h"

namespace support {

FakePlatform::FakePlatform()
    : _imageLoader(std::make_shared<FakeImageLoader*>())
    , _galleryBrowser(std::make_shared<FakeGalleryBrowser*>())
    , _cameraCapture(std::make_shared<FakeCameraCapture*>()) {}

FakePlatform::~FakePlatform() = default;

std::unique_ptr<runtime::ImageLoader> FakePlatform::makeImageLoader() {
    ++_imageLoadersMade;
    return std::make_unique<Tracked<FakeImageLoader>>(_imageLoader);
}

std::unique_ptr<runtime::GalleryBrowser> FakePlatform::makeGalleryBrowser() {
    ++_galleryBrowsersMade;
    auto browser = std::make_unique<Tracked<FakeGalleryBrowser>>(_galleryBrowser);
    browser->setSupported(_gallerySupported);
    return browser;
}

std::unique_ptr<runtime::CameraCapture> FakePlatform::makeCameraCapture() {
    ++_cameraCapturesMade;
    auto camera = std::make_unique<Tracked<FakeCameraCapture>>(_cameraCapture);
    camera->setSupported(_cameraSupported);
    return camera;
}

} // namespace support
