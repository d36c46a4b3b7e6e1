#pragma once

#include "runtime/CameraCapture.h"

namespace support {

// Counts the launches; the test answers with complete(), cancel() or error().
class FakeCameraCapture : public runtime::CameraCapture {
public:
    bool isSupported() const override { return _supported; }
    void launch() override;

    void setSupported(bool supported) { _supported = supported; }
    int launchCount() const { return _launchCount; }

    void complete(const runtime::MediaPromise& promise) { notifyComplete(promise); }
    void cancel() { notifyCancel(); }
    void error() { notifyError(); }

private:
    bool _supported = true;
    int _launchCount = 0;
};

} // namespace support
