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

// Baseline JPEG in a JFIF 1.01 container (no density unit, density 1 x 1): Y, Cb and Cr without chroma
// subsampling (4:4:4) at every quality, the standard's example quantisation tables scaled by quality (every
// entry 1 at 100) and its example Huffman tables, accurate integer DCT.
// Alpha is dropped: each pixel's non-premultiplied colour goes in unchanged, whatever its opacity; a
// non-premultiplied transparent pixel keeps its stored colour, a premultiplied one has only black left.
// Failures never throw: they give an empty QByteArray and a debug line.
class JpegEncoder {
public:
    using Completion = std::function<void(QByteArray jpeg)>;
    static constexpr double DefaultSliceMs = 20;

    // `quality` is clamped to 1..100.
    JpegEncoder(int quality, runtime::FrameClock& clock, std::unique_ptr<Stopwatch> stopwatch = nullptr);
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    int quality() const { return _quality; }
    // Clamped to 1..100; applies to the encodings started afterwards.
    void setQuality(int quality);

    // The whole file, encoded at once.
    QByteArray encode(const QImage& image) const;

    // Encodes on the clock's enter-frame, about `sliceMs` of work per frame. `onComplete` runs in a later
    // frame, never within this call. Encodings run one at a time in the order they were started.
    // Resetting the subscription cancels the encoding.
    runtime::Subscription encodeAsync(const QImage& image, Completion onComplete,
                                      double sliceMs = DefaultSliceMs);

    // True while an asynchronous encoding runs or waits.
    bool busy() const;

private:
    int _quality;
    std::unique_ptr<SliceRunner> _runner;
};

} // namespace codec
