#pragma once

#include "runtime/ImageLoader.h"
#include "runtime/internal/DecodedPicture.h"

#include <QObject>

#include <functional>
#include <memory>
#include <stop_token>

namespace runtime {

// ImageLoader on a worker thread of its own per load (PictureDecoder): the EXIF orientation is applied, a
// JPEG is reduced while decoding as far as the fit box allows, the pixels are bounded to maxSide on the
// longer side and delivered as ARGB32_Premultiplied. A load that is replaced, unloaded or whose loader goes
// is asked to stop and its answer dropped; nothing ever waits for a worker, so one stuck in the file system
// holds up neither the frame loop nor the exit.
class QtImageLoader : public ImageLoader {
public:
    static constexpr int maxSide = DecodedPicture::maxSide;

    QtImageLoader();
    ~QtImageLoader() override;

    void load(const QString& url, QSizeF fitBox) override;
    void loadPromise(const MediaPromise& promise, QSizeF fitBox) override;
    void unload() override;

    // Workers of all loaders that have not returned yet.
    static int runningDecodes();

private:
    struct Job;
    void start(std::function<DecodedPicture(std::stop_token)> work);
    void stopJob();
    void finish(const std::shared_ptr<Job>& job, DecodedPicture picture);

    std::shared_ptr<Job> _job;
    // Receives the workers' answers on this loader's thread; answers still queued go with it.
    QObject _receiver;
};

} // namespace runtime
