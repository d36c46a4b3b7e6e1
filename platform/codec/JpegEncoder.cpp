/*
 * Turns an image into a JPEG by wrapping it in a JpegJob, which either runs to its end within the
 * call or goes to the SliceRunner to be spread over frames.
 */
#include "codec/JpegEncoder.h"

#include "codec/internal/JpegJob.h"
#include "codec/internal/SliceRunner.h"

#include <algorithm>

namespace codec {

JpegEncoder::JpegEncoder(int quality, runtime::FrameClock& clock, std::unique_ptr<Stopwatch> stopwatch)
    : _quality(std::clamp(quality, 1, 100))
    , _runner(std::make_unique<SliceRunner>(clock, std::move(stopwatch))) {}

// Defaulted here because the header only forward-declares SliceRunner, and unique_ptr needs the
// complete type to delete it.
JpegEncoder::~JpegEncoder() = default;

void JpegEncoder::setQuality(int quality) {
    _quality = std::clamp(quality, 1, 100);
}

QByteArray JpegEncoder::encode(const QImage& image) const {
    return JpegJob(image, _quality).runToEnd();
}

runtime::Subscription JpegEncoder::encodeAsync(const QImage& image, Completion onComplete, double sliceMs) {
    return _runner->add(std::make_unique<JpegJob>(image, _quality), sliceMs, std::move(onComplete));
}

bool JpegEncoder::busy() const {
    return _runner->busy();
}

} // namespace codec
