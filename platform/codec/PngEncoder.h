#pragma once

#include "codec/Stopwatch.h"
#include "runtime/FrameClock.h"
#include "runtime/Subscription.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <memory>

namespace codec {

class SliceRunner;

// PNG files of 8-bit RGBA (colour type 6), not interlaced, with only the IHDR, IDAT and IEND chunks.
// Any QImage format goes in; premultiplied colours are divided back, transparent pixels keep alpha 0.
// Failures never throw: they give an empty QByteArray and a debug line.
class PngEncoder {
public:
    // From least to most compression. Fast is zlib level 1 with the Up filter on every row.
    enum class Compression { Uncompressed, Fast, Normal, Good };
    using Completion = std::function<void(QByteArray png)>;

    explicit PngEncoder(runtime::FrameClock& clock, std::unique_ptr<Stopwatch> stopwatch = nullptr);
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    Compression compression() const { return _compression; }
    // Applies to the encodings started afterwards.
    void setCompression(Compression compression) { _compression = compression; }

    // The whole file, encoded at once.
    QByteArray encode(const QImage& image) const;

    // Encodes on the clock's enter-frame, one slice per frame, each slice within sliceBudget(targetFps).
    // `onComplete` runs in a later frame, never within this call. One encoding runs at a time; one started
    // while another runs waits for it. Resetting the subscription cancels the encoding.
    runtime::Subscription encodeAsync(const QImage& image, double targetFps, Completion onComplete);

    // True while an asynchronous encoding runs or waits.
    bool busy() const;

    // The work per frame that keeps `targetFps`: the frame's time less a fifth for the rest of the frame.
    static double sliceBudget(double targetFps);

private:
    Compression _compression = Compression::Normal;
    std::unique_ptr<SliceRunner> _runner;
};

} // namespace codec
