#pragma once

#include "runtime/ImageLoader.h"

#include <QFutureWatcher>

#include <memory>

namespace runtime {

// ImageLoader on QImageReader in the global thread pool. EXIF orientation is applied, the picture is bounded
// to maxSide pixels on its longer side and delivered as ARGB32_Premultiplied.
class QtImageLoader : public ImageLoader {
public:
    static constexpr int maxSide = 4096;

    QtImageLoader();
    ~QtImageLoader() override;

    void load(const QString& url) override;
    void loadPromise(const MediaPromise& promise) override;
    void unload() override;

    enum class Outcome { Decoded, DecodeFailed, ReadFailed };
    struct Result {
        Outcome outcome = Outcome::DecodeFailed;
        QImage image;
    };

private:
    void start(std::function<Result()> work);
    void finish(QFutureWatcher<Result>* watcher);

    std::unique_ptr<QFutureWatcher<Result>> _watcher;
};

} // namespace runtime
