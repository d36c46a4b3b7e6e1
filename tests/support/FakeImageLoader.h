#pragma once

#include "runtime/ImageLoader.h"

#include <QList>
#include <QStringList>

namespace support {

// Records what it is asked to load; the test answers with complete(), fail() or failIo().
class FakeImageLoader : public runtime::ImageLoader {
public:
    void load(const QString& url, QSizeF fitBox) override {
        _urls << url;
        _fitBoxes << fitBox;
    }
    void loadPromise(const runtime::MediaPromise& promise, QSizeF fitBox) override {
        _promises << promise;
        _fitBoxes << fitBox;
    }
    void unload() override;

    const QStringList& urls() const { return _urls; }
    const QList<runtime::MediaPromise>& promises() const { return _promises; }
    // The fit box of each load, in order.
    const QList<QSizeF>& fitBoxes() const { return _fitBoxes; }
    int unloadCount() const { return _unloadCount; }

    // Each may destroy the loader through its listeners.
    void complete(QImage image);
    void fail() { notifyError(); }
    void failIo() { notifyIoError(); }

private:
    QStringList _urls;
    QList<runtime::MediaPromise> _promises;
    QList<QSizeF> _fitBoxes;
    int _unloadCount = 0;
};

} // namespace support
