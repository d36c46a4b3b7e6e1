#pragma once

#include "runtime/GalleryBrowser.h"
#include "support/FakeMediaRequest.h"

namespace support {

// Counts the browses; the test answers with select(), cancel() or error().
class FakeGalleryBrowser : public FakeMediaRequest<runtime::GalleryBrowser> {
public:
    void browseForImage() override { ++_requestCount; }
    int browseCount() const { return _requestCount; }
    void select(const runtime::MediaPromise& promise) { answer(promise); }
};

} // namespace support
