/*
 * Styles controls through the initializers registered for them, and loads a theme's pictures and
 * atlases without blocking the frame loop. Jobs are queued by name, then each is decoded on a
 * worker thread, which touches only the path it is given and the result it returns. Results come
 * back to the main thread, and once the last is in, a call on the frame clock turns them into
 * textures, runs the subclass hook and dispatches the event. The counter, flags and maps are used
 * on the main thread alone, so they need no lock.
 */
#include "ui/Theme.h"

#include "ui/Window.h"

#include "display/PixelFile.h"
#include "runtime/Assets.h"
#include "runtime/FrameClock.h"
#include "ui/Control.h"
#include "ui/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent>

#include <cmath>
#include <vector>

namespace ui {

namespace {

// Pictures beyond this are read scaled down, as the reader refuses them otherwise.
constexpr qint64 maxImageBytes = 128ll * 1024 * 1024;

// The map is set for atlases only, and can be there while the image is null.
struct Decoded {
    QImage image;
    QByteArray regionMap;
};

// Worker side: reads and decodes one file (an atlas: its map and its picture).
Decoded decodeImage(const QString& path) {
    Decoded result;
    if (display::PixelFile::matches(path)) {
        result.image = display::PixelFile::read(path); // already as textures hold it
        return result;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The size is asked for before any pixels are decoded, and 64-bit arithmetic keeps the product
    // from overflowing. For 8000 x 6000, 192,000,000 bytes exceed the 134,217,728 allowed, so f is
    // about 0.836 and the picture is read at 6688 x 5016; cutting to int keeps it under the limit.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > maxImageBytes) {
        const double f = std::sqrt(double(maxImageBytes) / (qint64(size.width()) * size.height() * 4));
        reader.setScaledSize(QSize(int(size.width() * f), int(size.height() * f)));
    }
    result.image = reader.read();
    if (result.image.isNull())
        qCDebug(lcUi) << "theme picture not loaded:" << path << reader.errorString();
    else
        result.image = result.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return result;
}

Decoded decodeAtlas(const QString& mapPath) {
    QFile file(mapPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcUi) << "theme atlas map not found:" << mapPath;
        return {};
    }
    const QByteArray json = file.readAll();
    const QString image = QJsonDocument::fromJson(json).object().value(QStringLiteral("image")).toString();
    // Malformed JSON parses to an empty object, so it ends here as well.
    if (image.isEmpty()) {
        qCDebug(lcUi) << "theme atlas map names no picture:" << mapPath;
        return {};
    }
    // The picture is a file name in the map's own folder.
    Decoded result = decodeImage(QFileInfo(mapPath).dir().filePath(QFileInfo(image).fileName()));
    result.regionMap = json;
    return result;
}

} // namespace

struct Theme::Loader {
    struct Job {
        QString name;
        QString path;
        bool isAtlas = false;
        Decoded result;
    };
    QObject context; // owns the watchers: gone with the theme, their results are dropped
    std::vector<std::shared_ptr<Job>> queued;
    std::vector<std::shared_ptr<Job>> running;
    // Jobs started whose results have not yet come back to the main thread.
    int outstanding = 0;
    bool loading = false;
    bool loaded = false;
    runtime::Subscription finish;
    QHash<QString, display::Texture> textures;
    QHash<QString, display::TextureAtlas> atlases;
};

Theme::Theme(Window& window)
    : _window(window)
    , _loader(std::make_unique<Loader>()) {
    _window.setTheme(this);
    Fonts::load();
}

Theme::~Theme() {
    // A theme made later may have taken over the window; its pointer must then stay.
    if (_window.theme() == this) _window.setTheme(nullptr);
}

void Theme::style(Control& control) const {
    // typeid gives the object's own class, so a subclass does not pick up its base's initializer.
    // A style name that has no initializer falls through to the class's default.
    const std::type_index type(typeid(control));
    if (!control.styleName().isEmpty()) {
        auto it = _initializers.constFind(Key{type, control.styleName()});
        if (it != _initializers.constEnd()) return it.value()(control);
    }
    auto it = _initializers.constFind(Key{type, QString()});
    if (it != _initializers.constEnd()) it.value()(control);
}

QString Theme::resolvePath(const QString& path) {
    if (path.startsWith(QStringLiteral("/assets/")) || path.startsWith(QStringLiteral("assets/")))
        return runtime::Assets::resolve(path);
    return path;
}

void Theme::enqueueTexture(const QString& name, const QString& path) {
    _loader->queued.push_back(std::make_shared<Loader::Job>(Loader::Job{name, resolvePath(path), false, {}}));
}

void Theme::enqueueAtlas(const QString& name, const QString& regionMapPath) {
    _loader->queued.push_back(
        std::make_shared<Loader::Job>(Loader::Job{name, resolvePath(regionMapPath), true, {}}));
}

void Theme::loadQueue() {
    Loader& loader = *_loader;
    loader.loading = true;
    loader.loaded = false;
    auto jobs = std::move(loader.queued);
    loader.queued.clear();
    for (auto& job : jobs) {
        ++loader.outstanding;
        // The running list and the finished handler share the job, so the result lands where
        // completeLoad() looks for it.
        loader.running.push_back(job);
        auto* watcher = new QFutureWatcher<Decoded>(&loader.context);
        // Back on the main thread: keep the result; the last one finishes the load at the next frame.
        QObject::connect(watcher, &QFutureWatcher<Decoded>::finished, &loader.context, [this, watcher, job] {
            job->result = watcher->result();
            watcher->deleteLater();
            if (--_loader->outstanding == 0)
                _loader->finish = _window.clock().callLater(0, [this] { completeLoad(); });
        });
        const QString path = job->path;
        // The future is set after the connection, or a quick job could finish unheard.
        watcher->setFuture(job->isAtlas ? QtConcurrent::run(decodeAtlas, path)
                                        : QtConcurrent::run(decodeImage, path));
    }
    if (loader.outstanding == 0) loader.finish = _window.clock().callLater(0, [this] { completeLoad(); });
}

void Theme::completeLoad() {
    Loader& loader = *_loader;
    // Another loadQueue() may have added jobs after this call was scheduled; the last of those
    // schedules a new one.
    if (loader.outstanding > 0) return;
    for (const auto& job : loader.running) {
        display::Texture texture(std::move(job->result.image));
        if (job->isAtlas)
            loader.atlases.insert(job->name, texture.isNull()
                                                 ? display::TextureAtlas()
                                                 : display::TextureAtlas(texture, job->result.regionMap));
        else
            loader.textures.insert(job->name, texture);
    }
    loader.running.clear();
    // The state is settled before the hook and the event, so both find the assets in place and
    // isLoaded() true.
    loader.loading = false;
    loader.loaded = true;
    assetsLoaded();
    dispatchEventWith(COMPLETE);
}

display::Texture Theme::texture(const QString& name) const {
    return _loader->textures.value(name);
}

display::TextureAtlas Theme::atlas(const QString& name) const {
    return _loader->atlases.value(name);
}

bool Theme::isLoading() const {
    return _loader->loading;
}

bool Theme::isLoaded() const {
    return _loader->loaded;
}

} // namespace ui
