#pragma once

#include "runtime/ImageLoader.h"

#include <QList>
#include <QStringList>

namespace support {

// Records what it is asked to load; the test answers with complete(), fail() or failIo().
class FakeImageLoader : public runtime::ImageLoader {
public:
    void load(const QString& url) override { _urls << url; }
    void loadPromise(const runtime::MediaPromise& promise) override { _promises << promise; }
    void unload() override;

    const QStringList& urls() const { return _urls; }
    const QList<runtime::MediaPromise>& promises() const { return _promises; }
    int unloadCount() const { return _unloadCount; }

    // Each may destroy the loader through its listeners.
    void complete(QImage image);
    void fail() { notifyError(); }
    void failIo() { notifyIoError(); }

private:
    QStringList _urls;
    QList<runtime::MediaPromise> _promises;
    int _unloadCount = 0;
};

} // namespace support
