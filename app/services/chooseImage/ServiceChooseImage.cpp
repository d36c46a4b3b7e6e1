/*
 * Picks a photo from the gallery and saves cards into it. Picking goes through the base class: the
 * browser's answer arrives in onSelect(), onCancel() or onError(), and a selected picture is then
 * loaded and delivered by the base. Saving runs in two stages: saveImage() starts an asynchronous
 * PNG encoding, and onEncoded() writes the file, refreshes the gallery where supported and reports
 * the outcome. Both paths end the busy overlay on success and on failure.
 */
#include "services/chooseImage/ServiceChooseImage.h"

#include "common/Log.h"
#include "model/loading/EventActorLoader.h"
#include "runtime/Application.h"
#include "runtime/FileWriter.h"
#include "runtime/NativeStage.h"
#include "services/chooseImage/EventServiceChooseImage.h"

#include <QDateTime>

namespace vorlix {

namespace {
// Names tried after the first one when entries of those names exist.
constexpr int maxNameTries = 1000;
} // namespace

ServiceChooseImage::ServiceChooseImage(ui::Window& window)
    : ServiceCameraAbstract(window.platform(), window.resourceManager(), window.nativeStage())
    , _window(window) {}

ServiceChooseImage::~ServiceChooseImage() = default;

void ServiceChooseImage::chooseImage() {
    // The browser is made on first use and kept, as its answer comes through callbacks after this
    // method has set them up.
    if (!_browser) _browser = platform().makeGalleryBrowser();
    _request(
        _browser.get(), [this](const runtime::MediaPromise& promise) { onSelect(promise); },
        [this] { onCancel(); }, [this] { onError(); });
}

// First step of all three answers; it stops listening, so one request yields one answer.
void ServiceChooseImage::answered() {
    _window.nativeStage().setInteractiveFullScreen();
    _requestAnswered();
}

void ServiceChooseImage::onSelect(const runtime::MediaPromise& promise) {
    qCDebug(lcVorlix) << "Media selected...";
    answered();
    sendLoader(EventActorLoader::LOADING_STARTED);
    // A null promise starts no load, so the overlay has to be closed here. In the other branches
    // the base class closes it when the load ends.
    if (promise.isNull()) {
        showMessage(QStringLiteral("service.loadImageError"));
        sendLoader(EventActorLoader::LOADING_FINISHED);
    } else if (const auto& file = promise.file()) {
        _loadingPhoto(*file);
    } else {
        _loadingPromisePhoto(promise);
    }
}

void ServiceChooseImage::onCancel() {
    answered();
    EventServiceChooseImage cancel(EventServiceChooseImage::CANCEL);
    dispatch(cancel);
    // This service sent no start before a cancel; that is harmless because the overlay's notices
    // are not counted.
    sendLoader(EventActorLoader::LOADING_FINISHED);
}

void ServiceChooseImage::onError() {
    answered();
    showMessage(QStringLiteral("service.loadImageError"));
    sendLoader(EventActorLoader::LOADING_FINISHED);
}

void ServiceChooseImage::saveImage(const QImage& card) {
    sendLoader(EventActorLoader::LOADING_STARTED);
    if (!_encoder) _encoder = std::make_unique<codec::PngEncoder>(_window.clock());
    _encoder->setCompression(codec::PngEncoder::Compression::Fast);
    // Each save has its own key, so a second card saved during an encoding does not displace the
    // first one's entry.
    const quint64 save = _nextSave++;
    // The completion comes in a later frame, so the entry is in place before it runs.
    _encodings[save] = _encoder->encodeAsync(
        card, SAVE_FPS, [this, save](QByteArray png) { onEncoded(save, std::move(png)); });
}

void ServiceChooseImage::onEncoded(quint64 save, QByteArray png) {
    _encodings.erase(save);
    // An empty PNG takes the same way as a failed write: the path stays empty, no file is made and
    // the error message is shown.
    const QString path = png.isEmpty() ? QString() : writeNewFile(png);
    if (path.isEmpty()) {
        qCDebug(lcVorlix) << "The card could not be written";
        sendLoader(EventActorLoader::LOADING_FINISHED);
        showMessage(QStringLiteral("service.saveImageError"));
        return;
    }
    runtime::GalleryRefresh& refresh = platform().galleryRefresh();
    if (refresh.isSupported())
        refresh.refresh(path);
    else
        qCDebug(lcVorlix) << "No gallery to refresh";
    sendLoader(EventActorLoader::LOADING_FINISHED);
    showMessage(QStringLiteral("service.imageSaved"));
    // Gives up the encoded bytes before the collection; the parameter would otherwise hold them
    // until the method returns.
    png.clear();
    png.squeeze();
    runtime::Application::collectGarbage();
}

// Names the file after the current time in milliseconds and counts upward past taken names: at
// time 5000, with 5000.png and 5001.png present, it writes 5002.png. Returns the full path, or an
// empty string on failure.
QString ServiceChooseImage::writeNewFile(const QByteArray& png) {
    QString folder = platform().cameraFolder();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    qint64 time = QDateTime::currentMSecsSinceEpoch();
    runtime::FileWriter& writer = platform().fileWriter();
    // The first name plus maxNameTries further ones makes 1001 attempts at most.
    for (int tries = 0; tries <= maxNameTries; ++tries, ++time) {
        const QString path = folder + QString::number(time) + QStringLiteral(".png");
        if (runtime::entryExists(path)) continue;
        if (writer.write(path, png)) {
            qCDebug(lcVorlix) << "Card saved as" << path;
            return path;
        }
        // Refused because the name was taken meanwhile: the next name; else the folder fails.
        if (!runtime::entryExists(path)) return {};
    }
    // Reached when all the names tried were taken.
    return {};
}

} // namespace vorlix
