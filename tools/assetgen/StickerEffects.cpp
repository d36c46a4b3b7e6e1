/*
 * Turns transparent art into a bordered sticker with a shadow, and offers the trimming and shadow
 * steps on their own. dieCutSticker() drives the rest: it trims and enlarges the art, measures
 * each pixel's distance to it for the border, blurs the border's alpha for the shadow, stacks the
 * layers and shrinks the result. Distances and blurs are worked out on float planes of width times
 * height, row by row, one line at a time. The functions share no state.
 */
#include "StickerEffects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace assetgen {

namespace {

// Every length in DieCutStyle is multiplied by this before use, and the finished sticker is
// divided by it once, so a new length must be scaled too.
constexpr int kWorkScale = 2;

// Squared Euclidean distance transform of one line (Felzenszwalb and Huttenlocher).
void distanceLine(const float* f, float* d, int n, std::vector<int>& v, std::vector<float>& z) {
    v.resize(n);
    z.resize(n + 1);
    // k is the top of a stack of parabolas that form the lower envelope: v holds their centres and
    // z[k] to z[k + 1] the stretch where parabola k is lowest. n must be at least 1.
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<float>::infinity();
    z[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < n; ++q) {
        float s = 0;
        for (;;) {
            const int p = v[k];
            // The x at which the parabolas of q and p cross. If it is not beyond the start of p's
            // stretch, p is hidden and is popped. With f = 0, 100, 0, centre 1 first enters at
            // 50.5; centre 2 then crosses it at -48.5, pops it, and crosses centre 0 at 1. The
            // output is 0, 1, 0.
            s = ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / float(2 * q - 2 * p);
            if (s > z[k] || k == 0) break;
            --k;
        }
        if (s <= z[k]) s = z[k];
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<float>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        // q only grows, so k never has to step back and the whole line takes linear time.
        while (z[k + 1] < q)
            ++k;
        const float dq = float(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

// Squared distance of every pixel to the nearest pixel whose alpha is at least `threshold`.
std::vector<float> squaredDistanceToInk(const QImage& image, int threshold) {
    const int w = image.width();
    const int h = image.height();
    // Larger than any squared distance inside the image, yet finite: infinities would subtract to
    // NaN in distanceLine(). An image with no ink keeps this value everywhere.
    const float far = float(w) * w + float(h) * h;
    std::vector<float> grid(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            grid[size_t(y) * w + x] = qAlpha(row[x]) >= threshold ? 0.f : far;
    }
    std::vector<float> in(std::max(w, h));
    std::vector<float> out(std::max(w, h));
    std::vector<int> v;
    std::vector<float> z;
    // Columns first, then rows on the column results, so the two squares add up. For ink 3 columns
    // and 4 rows away the column pass leaves 16 in the ink's column and the row pass makes it 9 +
    // 16 = 25.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            in[y] = grid[size_t(y) * w + x];
        distanceLine(in.data(), out.data(), h, v, z);
        for (int y = 0; y < h; ++y)
            grid[size_t(y) * w + x] = out[y];
    }
    for (int y = 0; y < h; ++y) {
        float* row = &grid[size_t(y) * w];
        // The row is copied out because distanceLine() still reads its input while it writes the
        // output.
        std::copy(row, row + w, in.begin());
        distanceLine(in.data(), row, w, v, z);
    }
    return grid;
}

// One box blur pass along a line with stride, radius r.
void boxLine(const float* src, float* dst, int n, int stride, int r) {
    const float norm = 1.f / float(2 * r + 1);
    float sum = 0;
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && i < n) sum += src[size_t(i) * stride];
    // The sum slides along by one pixel in and one out, so the cost does not depend on r. src and
    // dst must be different buffers, since dropped values are read after their place in dst is
    // written.
    for (int i = 0; i < n; ++i) {
        dst[size_t(i) * stride] = sum * norm;
        const int add = i + r + 1;
        const int drop = i - r;
        if (add < n) sum += src[size_t(add) * stride];
        if (drop >= 0) sum -= src[size_t(drop) * stride];
    }
}

// Three box passes each way: close to a Gaussian whose sigma is about `radius`.
void blurPlane(std::vector<float>& plane, int w, int h, double radius) {
    // A box of radius r has variance r(r + 1) / 3, so three give r(r + 1): r = 8 makes a sigma of
    // about 8.5. The passes reach 3r pixels each way. Rows go into tmp and columns back, so the
    // result ends in plane.
    const int r = std::max(1, int(std::lround(radius)));
    std::vector<float> tmp(plane.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxLine(&plane[size_t(y) * w], &tmp[size_t(y) * w], w, 1, r);
        for (int x = 0; x < w; ++x)
            boxLine(&tmp[x], &plane[x], h, w, r);
    }
}

QImage toPremultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QRect alphaBounds(const QImage& image, int threshold) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    // The edges start inside out, so the first pixel found sets all four. right stays -1 when none
    // is found.
    int left = img.width(), top = img.height(), right = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(row[x]) <= threshold) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // Both corners are inclusive: a single pixel gives a 1 by 1 rectangle.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage trimmed(const QImage& image, int threshold) {
    const QRect bounds = alphaBounds(image, threshold);
    return bounds.isEmpty() ? QImage() : image.copy(bounds);
}

// The result does not grow, so the caller must leave clear space around the picture for the blur
// to spread into. Black needs no premultiplying, and only the alpha varies.
QImage softShadow(const QImage& image, double radius, double opacity) {
    const QImage src = toPremultiplied(image);
    const int w = src.width();
    const int h = src.height();
    std::vector<float> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(row[x]) / 255.f;
    }
    blurPlane(alpha, w, h, radius);
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgba(0, 0, 0,
                           int(std::lround(std::clamp(alpha[size_t(y) * w + x] * opacity, 0.0, 1.0) * 255)));
    }
    return shadow;
}

QImage dieCutSticker(const QImage& art, const DieCutStyle& style) {
    QImage ink = trimmed(toPremultiplied(art));
    if (ink.isNull()) return {};
    const int side = style.artSide * kWorkScale;
    ink = toPremultiplied(ink.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    const double outline = style.outline * kWorkScale;
    const double blur = style.shadowBlur * kWorkScale;
    const double offset = style.shadowOffset * kWorkScale;
    // Room for the border, the blur's reach of three radii and the shift, plus 2 spare pixels. The
    // default style gives ceil(13 + 24 + 6) + 2 = 45 on each side, at working size.
    const int margin = int(std::ceil(outline + 3 * blur + offset)) + 2;

    QImage canvas(ink.width() + 2 * margin, ink.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.drawImage(margin, margin, ink);
    }

    // The border: every pixel within `outline` of the art, with a one-pixel soft edge.
    const std::vector<float> dist2 = squaredDistanceToInk(canvas, 96);
    QImage border(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        QRgb* row = reinterpret_cast<QRgb*>(border.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const double d = std::sqrt(dist2[size_t(y) * canvas.width() + x]);
            // With an outline of 13, a distance of 12.5 gives full alpha, 13 gives half and 13.5
            // gives none. Taking the larger of this and the art's own alpha keeps white behind
            // faint art pixels outside the outline.
            const double a = std::max(std::clamp(outline + 0.5 - d, 0.0, 1.0), qAlpha(src[x]) / 255.0);
            const int v = int(std::lround(a * 255));
            // Premultiplied white has its colour channels equal to its alpha.
            row[x] = qRgba(v, v, v, v);
        }
    }

    QImage sticker(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    sticker.fill(Qt::transparent);
    {
        QPainter p(&sticker);
        // The shadow is cast by the border, not the bare art, and goes in first so that the border
        // and then the art cover it.
        p.drawImage(QPointF(0, offset), softShadow(border, blur, style.shadowOpacity));
        p.drawImage(0, 0, border);
        p.drawImage(0, 0, canvas);
    }
    const QImage reduced =
        sticker.scaled(sticker.size() / kWorkScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Threshold 1 also cuts away edges whose alpha is just 1, the last trace of the shadow.
    return trimmed(reduced, 1);
}

} // namespace assetgen
