#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

namespace runtime {

// What one decode gives: the upright picture as ARGB32_Premultiplied, and the picture's own upright size,
// which the pixels may stand for at a reduced size.
struct DecodedPicture {
    enum class Outcome { Decoded, Undecodable, Unreadable, Cancelled };

    // The longer side of the delivered pixels.
    static constexpr int maxSide = 4096;
    // A picture whose header claims more is refused before decoding.
    static constexpr qint64 maxPixels = 300'000'000;
    // What one decode may allocate at most, the decoder libraries' own buffers included.
    static constexpr qint64 memoryBudget = qint64(184) << 20;

    Outcome outcome = Outcome::Undecodable;
    QImage image;
    QSize size;

    static DecodedPicture failed(Outcome outcome) { return {outcome, {}, {}}; }
    static DecodedPicture decoded(QImage image, QSize size) {
        return {Outcome::Decoded, std::move(image), size};
    }

    // The size `size` takes fitted into `box` (aspect kept, enlarged or reduced), each side rounded half up;
    // empty for an empty box.
    static QSize fitted(QSize size, QSizeF box);
    // `size` bounded to maxSide on its longer side, aspect kept, at least 1 × 1.
    static QSize bounded(QSize size);
};

} // namespace runtime
