#include "runtime/QtImageLoader.h"

#include "runtime/EventDispatcher.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace runtime {

namespace {

using Result = QtImageLoader::Result;
using Outcome = QtImageLoader::Outcome;

// Formats that cannot scale while decoding read the full picture first.
constexpr int allocationLimitMb = 512;

QSize bounded(QSize size) {
    if (size.width() <= QtImageLoader::maxSide && size.height() <= QtImageLoader::maxSide) return size;
    QSize scaled = size.scaled(QtImageLoader::maxSide, QtImageLoader::maxSide, Qt::KeepAspectRatio);
    return scaled.expandedTo(QSize(1, 1));
}

Result finished(QImage image) {
    if (image.isNull()) return {Outcome::DecodeFailed, {}};
    const QSize size = bounded(image.size());
    if (size != image.size()) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return {Outcome::Decoded, std::move(image)};
}

Result decode(QIODevice* device) {
    QImageReader reader(device);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(allocationLimitMb);
    const QSize size = reader.size();
    if (size.isValid()) reader.setScaledSize(bounded(size));
    QImage image = reader.read();
    if (image.isNull()) {
        qCDebug(lcRuntime) << "image decoding failed:" << reader.errorString();
        return {Outcome::DecodeFailed, {}};
    }
    return finished(std::move(image));
}

Result decodeFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCDebug(lcRuntime) << "image file cannot be read:" << path;
        return {Outcome::ReadFailed, {}};
    }
    return decode(&file);
}

Result decodeBytes(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer);
}

// A local path for a path or a file:/qrc: URL; empty for anything else.
QString localPath(const QString& url) {
    const QUrl parsed(url);
    if (parsed.isLocalFile()) return parsed.toLocalFile();
    if (parsed.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + parsed.path();
    if (parsed.scheme().isEmpty() || url.startsWith(QLatin1Char(':'))) return url;
    return {};
}

} // namespace

QtImageLoader::QtImageLoader() = default;

QtImageLoader::~QtImageLoader() = default;

void QtImageLoader::load(const QString& url) {
    const QString path = localPath(url);
    if (path.isEmpty()) qCDebug(lcRuntime) << "image address is not a local file:" << url;
    start([path] { return decodeFile(path); });
}

void QtImageLoader::loadPromise(const MediaPromise& promise) {
    if (const auto& file = promise.file()) {
        start([path = *file] { return decodeFile(path); });
    } else if (!promise.bytes().isEmpty()) {
        start([bytes = promise.bytes()] { return decodeBytes(bytes); });
    } else {
        // An image in memory, or nothing (a null image fails as undecodable).
        start([image = promise.image()] { return finished(image); });
    }
}

void QtImageLoader::unload() {
    _watcher.reset();
    clearContent();
}

void QtImageLoader::start(std::function<Result()> work) {
    unload();
    _watcher = std::make_unique<QFutureWatcher<Result>>();
    auto* watcher = _watcher.get();
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher] { finish(watcher); });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void QtImageLoader::finish(QFutureWatcher<Result>* watcher) {
    // The watcher is the sender: let it go later, since a listener may destroy this loader.
    _watcher.release();
    watcher->deleteLater();
    Result result = watcher->result();
    switch (result.outcome) {
    case Outcome::Decoded:
        notifyComplete(std::make_shared<Bitmap>(std::move(result.image)));
        break;
    case Outcome::DecodeFailed:
        notifyError();
        break;
    case Outcome::ReadFailed:
        notifyIoError();
        break;
    }
}

} // namespace runtime
