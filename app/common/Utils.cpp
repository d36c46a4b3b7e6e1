#include "common/Utils.h"

#include "common/Log.h"
#include "display/OffscreenRender.h"
#include "display/Stage.h"
#include "display/Starter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

namespace vorlix {

namespace {

// Pixels that nothing was drawn on: transparent white, kept as such in straight (not premultiplied) ARGB.
constexpr QRgb transparentWhite = 0x00FFFFFF;

// Premultiplied pixels turned into straight ARGB, every fully transparent one white.
QImage straightWithTransparentWhite(QImage image) {
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) == 0) line[x] = transparentWhite;
    }
    return image;
}

// A side of the card in whole pixels: a positive side is at least 1; none when it is not a usable size.
std::optional<int> cardSide(double side) {
    constexpr double largest = 1 << 16;
    if (!std::isfinite(side) || side > largest) return std::nullopt;
    if (side <= 0) return 0;
    return std::max(1, static_cast<int>(Utils::truncWhole(side)));
}

// A card corner far off the stage is kept where it can be added to without overflow.
int cardCorner(double value) {
    constexpr double far = 1 << 30;
    return static_cast<int>(std::clamp(Utils::roundHalfUp(value), -far, far));
}

} // namespace

QImage Utils::resizeAcpectRation(const QImage& pSource, double pWidth, double pHeight) {
    return resizeAcpectRation(runtime::Bitmap(pSource), pWidth, pHeight);
}

QImage Utils::resizeAcpectRation(const runtime::Bitmap& pSource, double pWidth, double pHeight) {
    // The bitmap's own size: its pixels may stand for it reduced.
    const QImage& pixels = pSource.bitmapData();
    if (pixels.isNull()) return {};
    const double w = pSource.width(), h = pSource.height();
    const double s = std::min(pWidth / w, pHeight / h);
    if (!std::isfinite(s) || s < 0) return {};
    // A side never drops below one pixel, so that a thin picture still shows as a strip.
    const double drawnW = std::max(1.0, w * s), drawnH = std::max(1.0, h * s);
    QImage result(static_cast<int>(roundHalfUp(drawnW)), static_cast<int>(roundHalfUp(drawnH)),
                  QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return result;
    result.fill(Qt::transparent);
    // A strong reduction goes through Qt's area-averaging scaler first; the painter then places it exactly.
    const QImage source =
        s < 1 ? pixels.scaled(static_cast<int>(std::ceil(drawnW)), static_cast<int>(std::ceil(drawnH)),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              : pixels;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, drawnW, drawnH), source);
    painter.end();
    return straightWithTransparentWhite(std::move(result));
}

Utils::Size Utils::resize(double _w, double _h, double _targetW, double _targetH) {
    const double r = _w / _h;
    Size size{};
    if (r >= 1) {
        size = {_targetW, _targetW / r};
        if (size.height > _targetH) size = {_targetH * r, _targetH};
    } else {
        size = {_targetH * r, _targetH};
        if (size.width > _targetW) size = {_targetW, _targetW / r};
    }
    return size;
}

double Utils::angleInRadians(double pNum) {
    return 2 * std::numbers::pi * (pNum / 360);
}

double Utils::roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

double Utils::truncWhole(double value) {
    const double whole = std::round(value);
    return std::abs(value - whole) <= 1e-6 ? whole : std::trunc(value);
}

QImage Utils::copyAsBitmapData(const display::DisplayObject* sprite, const display::DisplayObject* sprite2) {
    if (!sprite) return {};
    display::Starter* starter = sprite->starter();
    if (!starter) return {};
    const display::Stage& stage = starter->stage();
    const display::DisplayObject* root = starter->root();
    const QTransform rootTransform = root ? root->transformationMatrix() : QTransform();
    if (!sprite2) return {};

    const QRectF b = sprite2->bounds(sprite2->parent());
    const std::optional<int> width = cardSide(b.width()), height = cardSide(b.height());
    if (!width || !height) {
        qCDebug(lcVorlix) << "no card for an object of size" << b.size();
        return {};
    }
    if (*width == 0 || *height == 0) return {};
    const QRect card(cardCorner(sprite2->x() - b.width() / 2), cardCorner(sprite2->y() - b.height() / 2),
                     *width, *height);
    // Only the card's rectangle is drawn, clipped at the stage's edges.
    const QSize stageSize(stage.stageWidth(), stage.stageHeight());
    const QRect inside = card.intersected(QRect(QPoint(), stageSize));
    if (inside == card) return display::drawToImage(*sprite, rootTransform, stageSize, card);

    // What lies outside the stage stays transparent white.
    QImage result(card.size(), QImage::Format_ARGB32);
    result.fill(transparentWhite);
    if (inside.isEmpty()) return result;
    const QImage drawn = display::drawToImage(*sprite, rootTransform, stageSize, inside)
                             .convertToFormat(QImage::Format_ARGB32);
    const QPoint at = inside.topLeft() - card.topLeft();
    for (int y = 0; y < drawn.height(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(result.scanLine(at.y() + y)) + at.x(), drawn.constScanLine(y),
                    static_cast<size_t>(drawn.width()) * sizeof(QRgb));
    return result;
}

} // namespace vorlix
