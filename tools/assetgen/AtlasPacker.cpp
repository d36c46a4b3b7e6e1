/*
 * Places rectangles on a page of limited side and picks the page with the smallest area. pack()
 * sorts the pieces once, then has packInWidth() lay them all out anew for each candidate width.
 * That method keeps a list of free boxes, which may overlap, and after each placement cuts the
 * taken area out of those it touches. Rectangles are returned by the index of their size, whatever
 * order they were placed in.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace assetgen {

namespace {

// right() and bottom() lie just past the box, so boxes that only touch do not intersect: one at x
// 0 with width 10 is clear of one at x 10.
struct Box {
    int x, y, w, h;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool contains(const Box& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool intersects(const Box& o) const {
        return o.x < right() && o.right() > x && o.y < bottom() && o.bottom() > y;
    }
};

// Cuts `used` out of the free box; the pieces that remain go to `out`.
void splitFree(const Box& free, const Box& used, std::vector<Box>& out) {
    // The pieces overlap on purpose: side pieces keep the full height, upper and lower ones the
    // full width. Cutting 30 by 20 out of the corner of a 100 by 100 box at 0,0 leaves 70 by 100
    // at 30,0 and 100 by 80 at 0,20. The two boxes must intersect, or the pieces would be wrong.
    if (used.x > free.x) out.push_back({free.x, free.y, used.x - free.x, free.h});
    if (used.right() < free.right())
        out.push_back({used.right(), free.y, free.right() - used.right(), free.h});
    if (used.y > free.y) out.push_back({free.x, free.y, free.w, used.y - free.y});
    if (used.bottom() < free.bottom())
        out.push_back({free.x, used.bottom(), free.w, free.bottom() - used.bottom()});
}

// Drops boxes that lie within another, which offer no extra room and would make the list grow with
// each split. The order of the rest is kept.
void pruneContained(std::vector<Box>& boxes) {
    std::vector<Box> kept;
    kept.reserve(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        bool inside = false;
        for (size_t j = 0; j < boxes.size() && !inside; ++j) {
            if (i == j || !boxes[j].contains(boxes[i])) continue;
            // Of two equal boxes keep the first.
            inside = !boxes[i].contains(boxes[j]) || j < i;
        }
        if (!inside) kept.push_back(boxes[i]);
    }
    boxes.swap(kept);
}

} // namespace

std::optional<AtlasPacker::Packing> AtlasPacker::packInWidth(const std::vector<QSize>& sizes,
                                                             const std::vector<int>& order, int width,
                                                             int maxHeight, int padding) {
    // The margin is left out at the left and top only; the right and bottom ones come from the
    // padding added to each piece. With width 100 and padding 2, a piece 96 wide starts at 2,
    // claims 98 and ends at 100, with its last two pixels blank.
    std::vector<Box> free{{padding, padding, width - padding, maxHeight - padding}};
    Packing packing;
    // Sized up front because the loop fills it by original index, not in sequence.
    packing.rects.resize(sizes.size());
    int usedWidth = 0;
    int usedHeight = 0;
    for (int index : order) {
        const int w = sizes[index].width() + padding;
        const int h = sizes[index].height() + padding;
        const Box* best = nullptr;
        for (const Box& f : free) {
            if (f.w < w || f.h < h) continue;
            // h is the same on both sides, so the smallest y wins and then the smallest x.
            if (!best || f.y + h < best->y + h || (f.y == best->y && f.x < best->x)) best = &f;
        }
        // One piece without room rules out the whole width.
        if (!best) return std::nullopt;
        // Copies the position now, since best points into free, which is replaced below.
        const Box used{best->x, best->y, w, h};

        std::vector<Box> next;
        next.reserve(free.size() + 4);
        for (const Box& f : free) {
            // The free boxes overlap, so others than the chosen one may cover the same spot; one
            // left uncut would let a later piece land on this one.
            if (f.intersects(used))
                splitFree(f, used, next);
            else
                next.push_back(f);
        }
        pruneContained(next);
        free.swap(next);

        packing.rects[index] = QRect(used.x, used.y, sizes[index].width(), sizes[index].height());
        // The page shrinks to what was used, so it can be narrower than the width tried. The
        // trailing padding is included.
        usedWidth = std::max(usedWidth, used.right());
        usedHeight = std::max(usedHeight, used.bottom());
    }
    packing.pageSize = QSize(usedWidth, usedHeight);
    return packing;
}

std::optional<AtlasPacker::Packing> AtlasPacker::pack(const std::vector<QSize>& sizes, int maxSide,
                                                      int padding) {
    // No pieces count as success, with an empty rectangle list, and not as a failed packing.
    if (sizes.empty()) return Packing{};
    // Tall and wide pieces first; the index breaks ties so the result never depends on sort stability.
    std::vector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int ha = sizes[a].height(), hb = sizes[b].height();
        if (ha != hb) return ha > hb;
        if (sizes[a].width() != sizes[b].width()) return sizes[a].width() > sizes[b].width();
        return a < b;
    });

    int widest = 0;
    long long area = 0;
    for (const QSize& s : sizes) {
        widest = std::max(widest, s.width() + 2 * padding);
        // Summed in 64 bits with one padding per piece and direction, so it is a lower bound for
        // the room needed.
        area += (long long)(s.width() + padding) * (s.height() + padding);
    }

    std::optional<Packing> best;
    long long bestArea = std::numeric_limits<long long>::max();
    // Near-square pages waste least; very narrow ones need not be tried.
    const int narrowest = std::max(widest, int(std::sqrt(double(area)) * 0.75));
    for (int width = narrowest; width <= maxSide; width += 32) {
        // Spares the full attempt when even a page of maximum height is too small: 800 by 1000
        // cannot hold an area of 900,000.
        if ((long long)width * maxSide < area) continue;
        auto packing = packInWidth(sizes, order, width, maxSide, padding);
        if (!packing) continue;
        const long long pageArea = (long long)packing->pageSize.width() * packing->pageSize.height();
        // Between equal areas the shorter long side wins, so 200 by 200 replaces 400 by 100. best
        // is read only after a first packing, since no page area can equal the starting value of
        // bestArea.
        const bool squarer =
            pageArea == bestArea && std::max(packing->pageSize.width(), packing->pageSize.height()) <
                                        std::max(best->pageSize.width(), best->pageSize.height());
        if (pageArea < bestArea || squarer) {
            bestArea = pageArea;
            best = std::move(packing);
        }
    }
    return best;
}

} // namespace assetgen
