#pragma once

#include "runtime/GalleryBrowser.h"

namespace support {

// Counts the browses; the test answers with select(), cancel() or error().
class FakeGalleryBrowser : public runtime::GalleryBrowser {
public:
    bool isSupported() const override { return _supported; }
    void browseForImage() override;

    void setSupported(bool supported) { _supported = supported; }
    int browseCount() const { return _browseCount; }

    void select(const runtime::MediaPromise& promise) { notifySelect(promise); }
    void cancel() { notifyCancel(); }
    void error() { notifyError(); }

private:
    bool _supported = true;
    int _browseCount = 0;
};

} // namespace support
