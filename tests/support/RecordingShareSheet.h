/*
 * Stands in for the share sheet in tests, which choose what isSupported() answers; show() records
 * either way.
 */
#pragma once

#include "runtime/ShareSheet.h"

#include <QList>

namespace support {

// Records every sheet it is asked to show.
class RecordingShareSheet : public runtime::ShareSheet {
public:
    // The arguments of one call. QImage is implicitly shared, so keeping one copies no pixels up
    // front.
    struct Shown {
        runtime::ShareDescription description;
        QImage picture;
    };

    bool isSupported() const override { return _supported; }
    void show(const runtime::ShareDescription& description, const QImage& picture) override;

    void setSupported(bool supported) { _supported = supported; }
    const QList<Shown>& shown() const { return _shown; }

private:
    bool _supported = true;
    QList<Shown> _shown;
};

} // namespace support
