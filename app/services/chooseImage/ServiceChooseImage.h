#pragma once

#include "codec/PngEncoder.h"
#include "runtime/GalleryBrowser.h"
#include "services/ServiceCameraAbstract.h"
#include "services/chooseImage/IServiceChooseImage.h"
#include "ui/Window.h"

#include <QByteArray>
#include <QImage>

#include <map>
#include <memory>

namespace vorlix {

// The gallery: picks a photo and delivers it on the bus, and saves a card as a PNG file in the camera folder.
class ServiceChooseImage : public ServiceCameraAbstract, public IServiceChooseImage {
public:
    static constexpr double SAVE_FPS = 12;

    // The browser opens over the window; saves are encoded on its frame clock.
    explicit ServiceChooseImage(ui::Window& window);
    ~ServiceChooseImage() override;

    void chooseImage() override;
    // Returns once the encoding has started; the file is written in a later frame.
    void saveImage(const QImage& card) override;

private:
    void onSelect(const runtime::MediaPromise& promise);
    void onCancel();
    void onError();
    // Every answer of the browser starts here.
    void answered();

    void onEncoded(quint64 save, QByteArray png);
    // Writes a new file named after the time in milliseconds; the path written, or empty on failure.
    QString writeNewFile(const QByteArray& png);

    ui::Window& _window;
    std::unique_ptr<runtime::GalleryBrowser> _browser;
    // Made at the first save.
    std::unique_ptr<codec::PngEncoder> _encoder;
    // The encodings under way, one per save.
    std::map<quint64, runtime::Subscription> _encodings;
    quint64 _nextSave = 1;
};

} // namespace vorlix
