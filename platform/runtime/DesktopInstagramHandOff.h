#pragma once

#include "runtime/InstagramHandOff.h"

namespace runtime {

// The desktop has no Instagram app: the extension is missing, so there is no connection and no notice.
class DesktopInstagramHandOff : public InstagramHandOff {
public:
    DesktopInstagramHandOff();
    bool isConnected() const override { return false; }
    void handOver(const QImage& picture) override;
    void release() override {}
};

} // namespace runtime
