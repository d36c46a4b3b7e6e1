#pragma once

#include "runtime/MediaPromise.h"

namespace support {

// What the fake gallery browser and the fake camera share: a switch for support, a count of the requests,
// and the test's answers.
template <class Request> class FakeMediaRequest : public Request {
public:
    bool isSupported() const override { return _supported; }
    void setSupported(bool supported) { _supported = supported; }

    void answer(const runtime::MediaPromise& promise) { this->notifyMedia(promise); }
    void cancel() { this->notifyCancel(); }
    void error() { this->notifyError(); }

protected:
    int _requestCount = 0;

private:
    bool _supported = true;
};

} // namespace support
