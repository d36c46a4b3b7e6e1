/*
 * Decodes pictures on detached threads and reports the results on the loader's thread. load and
 * loadPromise choose the source and pass the work to start, which drops the previous job and
 * content and shares a new Job with the worker. The worker posts its picture to the receiver, and
 * finish turns the outcome into a notice if that job is still the current one. Job's mutex orders
 * the worker's post against stopJob, so no worker posts to a loader that has gone.
 */
#include "runtime/QtImageLoader.h"

#include "runtime/EventDispatcher.h"
#include "runtime/internal/PictureDecoder.h"

#include <QUrl>

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

namespace runtime {

namespace {

using Outcome = DecodedPicture::Outcome;

// Atomic because loaders raise it on their own threads while workers lower it on theirs.
std::atomic<int> running{0};

// A local path for a path or a file:/qrc: URL; empty for anything else.
QString localPath(const QString& url) {
    const QUrl parsed(url);
    if (parsed.isLocalFile()) return parsed.toLocalFile();
    if (parsed.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + parsed.path();
    // A path without a scheme, such as "/tmp/a.png", is returned unchanged, and so is a resource
    // path such as ":/a.png", whatever QUrl makes of its leading colon.
    if (parsed.scheme().isEmpty() || url.startsWith(QLatin1Char(':'))) return url;
    return {};
}

} // namespace

// Shared by the loader, the worker and the queued answer, so it outlives whichever of them goes
// first. The mutex guards the receiver.
struct QtImageLoader::Job {
    std::stop_source stop;
    std::mutex mutex;
    // Null once nobody waits for the answer.
    QObject* receiver = nullptr;
};

QtImageLoader::QtImageLoader() = default;

QtImageLoader::~QtImageLoader() {
    stopJob();
}

int QtImageLoader::runningDecodes() {
    return running.load();
}

void QtImageLoader::load(const QString& url, QSizeF fitBox) {
    const QString path = localPath(url);
    // An empty path is only logged here; the worker still gets it, and the outcome comes back
    // through finish like any other.
    if (path.isEmpty()) qCDebug(lcRuntime) << "image address is not a local file:" << url;
    start([path, fitBox](std::stop_token stop) { return PictureDecoder::decodeFile(path, fitBox, stop); });
}

void QtImageLoader::loadPromise(const MediaPromise& promise, QSizeF fitBox) {
    // A file takes precedence over bytes, and bytes over an image. Each closure holds its own
    // copy, so the promise need not outlive this call.
    if (const auto& file = promise.file()) {
        start([path = *file, fitBox](std::stop_token stop) {
            return PictureDecoder::decodeFile(path, fitBox, stop);
        });
    } else if (!promise.bytes().isEmpty()) {
        start([bytes = promise.bytes(), fitBox](std::stop_token stop) {
            return PictureDecoder::decodeBytes(bytes, fitBox, stop);
        });
    } else {
        // An image in memory, or nothing (a null image fails as undecodable).
        start([image = promise.image()](std::stop_token) { return PictureDecoder::decodeImage(image); });
    }
}

void QtImageLoader::unload() {
    stopJob();
    clearContent();
}

void QtImageLoader::stopJob() {
    if (!_job) return;
    {
        // Waits for a post in progress; after that the worker finds no receiver. An answer already
        // queued is dropped in finish, or along with the receiver.
        std::lock_guard lock(_job->mutex);
        _job->receiver = nullptr;
    }
    _job->stop.request_stop();
    _job.reset();
}

void QtImageLoader::start(std::function<DecodedPicture(std::stop_token)> work) {
    unload();
    auto job = std::make_shared<Job>();
    job->receiver = &_receiver;
    _job = job;
    // Counted before the thread exists, so that a worker about to start is included; the catch
    // branch takes it back if no thread can be made.
    ++running;
    try {
        std::thread([job, work = std::move(work), loader = this] {
            DecodedPicture picture = work(job->stop.get_token());
            {
                // Held across both the test and the post, so that the loader cannot be destroyed
                // between them.
                std::lock_guard lock(job->mutex);
                // The receiver belongs to the loader: while it is set, the loader exists.
                if (job->receiver)
                    QMetaObject::invokeMethod(
                        job->receiver,
                        [loader, job, picture = std::move(picture)]() mutable {
                            loader->finish(job, std::move(picture));
                        },
                        Qt::QueuedConnection);
            }
            --running;
        }).detach();
    } catch (const std::system_error&) {
        --running;
        qCDebug(lcRuntime) << "no thread for the image decoding";
        // Posted rather than called, so that this failure too arrives after load has returned.
        QMetaObject::invokeMethod(
            &_receiver, [this, job] { finish(job, DecodedPicture::failed(Outcome::Undecodable)); },
            Qt::QueuedConnection);
    }
}

void QtImageLoader::finish(const std::shared_ptr<Job>& job, DecodedPicture picture) {
    // Drops late answers: if A's answer is queued when B is loaded, the current job is B and A's
    // picture is discarded.
    if (_job != job) return;
    // Cleared before the notice, because a listener may start another load, whose job a later
    // reset would erase.
    _job.reset();
    switch (picture.outcome) {
    case Outcome::Decoded:
        notifyComplete(std::make_shared<Bitmap>(std::move(picture.image), picture.size));
        break;
    case Outcome::Undecodable:
    case Outcome::Cancelled:
        notifyError();
        break;
    case Outcome::Unreadable:
        notifyIoError();
        break;
    }
}

} // namespace runtime
