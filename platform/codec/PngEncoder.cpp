/*
 * Turns an image into a PNG through a PngJob, run to its end within the call or queued on the
 * SliceRunner with a per-frame budget derived from the target frame rate.
 */
#include "codec/PngEncoder.h"

#include "codec/internal/PngJob.h"
#include "codec/internal/SliceRunner.h"

#include <algorithm>

namespace codec {

PngEncoder::PngEncoder(runtime::FrameClock& clock, std::unique_ptr<Stopwatch> stopwatch)
    : _runner(std::make_unique<SliceRunner>(clock, std::move(stopwatch))) {}

PngEncoder::~PngEncoder() = default;

QByteArray PngEncoder::encode(const QImage& image) const {
    return PngJob(image, _compression).runToEnd();
}

runtime::Subscription PngEncoder::encodeAsync(const QImage& image, double targetFps, Completion onComplete) {
    return _runner->add(std::make_unique<PngJob>(image, _compression), sliceBudget(targetFps),
                        std::move(onComplete));
}

bool PngEncoder::busy() const {
    return _runner->busy();
}

double PngEncoder::sliceBudget(double targetFps) {
    // Zero, negative and NaN rates fail the comparison and count as 1 fps, so the division below
    // stays finite.
    const double fps = targetFps >= 1 ? std::min(targetFps, 1000.0) : 1.0;
    // At 25 fps: 1000 / 25 * 0.8 = 32 ms.
    return 1000.0 / fps * 0.8;
}

} // namespace codec
