#pragma once

#include "runtime/CameraCapture.h"
#include "support/FakeMediaRequest.h"

namespace support {

// Counts the launches; the test answers with complete(), cancel() or error().
class FakeCameraCapture : public FakeMediaRequest<runtime::CameraCapture> {
public:
    void launch() override { ++_requestCount; }
    int launchCount() const { return _requestCount; }
    void complete(const runtime::MediaPromise& promise) { answer(promise); }
};

} // namespace support
