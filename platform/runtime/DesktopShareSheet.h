#pragma once

#include "runtime/ShareSheet.h"

namespace runtime {

// The desktop has no share sheet: showing one writes a debug line and does nothing else.
class DesktopShareSheet : public ShareSheet {
public:
    bool isSupported() const override { return false; }
    void show(const ShareDescription& description, const QImage& picture) override;
};

} // namespace runtime
