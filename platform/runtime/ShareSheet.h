#pragma once

#include "runtime/ShareDescription.h"

#include <QImage>

namespace runtime {

// The system share sheet, one for the platform. Showing it returns at once; nothing answers.
class ShareSheet {
public:
    ShareSheet() = default;
    virtual ~ShareSheet();
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;

    // Whether the platform has a share sheet.
    virtual bool isSupported() const = 0;
    virtual void show(const ShareDescription& description, const QImage& picture) = 0;
};

} // namespace runtime
