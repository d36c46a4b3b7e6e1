#include "support/FakePlatform.h"

namespace support {

namespace {

// A fake that clears its platform's pointer to it when it goes.
template <class Fake> class Tracked : public Fake {
public:
    explicit Tracked(const std::shared_ptr<Fake*>& slot)
        : _slot(slot) {
        *slot = this;
    }
    ~Tracked() override {
        if (auto slot = _slot.lock(); slot && *slot == this) *slot = nullptr;
    }

private:
    std::weak_ptr<Fake*> _slot;
};

} // namespace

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
