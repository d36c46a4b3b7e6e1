#pragma once

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace assetgen {

// Packs rectangles into one page with the MaxRects method (bottom-left rule), trying page widths for the
// smallest area.
class AtlasPacker {
public:
    struct Packing {
        QSize pageSize;
        std::vector<QRect> rects; // in the order of the given sizes
    };

    // `padding` transparent pixels are kept between rectangles and at the page's edges.
    static std::optional<Packing> pack(const std::vector<QSize>& sizes, int maxSide, int padding);

private:
    static std::optional<Packing> packInWidth(const std::vector<QSize>& sizes, const std::vector<int>& order,
                                              int width, int maxHeight, int padding);
};

} // namespace assetgen
