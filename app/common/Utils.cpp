#include "common/Utils.h"

#include "display/OffscreenRender.h"
#include "display/Stage.h"
#include "display/Starter.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace vorlix {

namespace {

QImage transparentImage(int width, int height) {
    QImage image(std::max(0, width), std::max(0, height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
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
    QImage result =
        transparentImage(static_cast<int>(roundHalfUp(w * s)), static_cast<int>(roundHalfUp(h * s)));
    if (result.isNull()) return result;
    // A strong reduction goes through Qt's area-averaging scaler first; the painter then places it exactly.
    const QImage source =
        s < 1 ? pixels.scaled(static_cast<int>(std::ceil(w * s)), static_cast<int>(std::ceil(h * s)),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              : pixels;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, w * s, h * s), source);
    return result;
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

QImage Utils::copyAsBitmapData(const display::DisplayObject* sprite, const display::DisplayObject* sprite2) {
    if (!sprite) return {};
    display::Starter* starter = display::Starter::current();
    if (!starter) return {};
    const display::Stage& stage = starter->stage();
    const display::DisplayObject* root = starter->root();
    const QTransform rootTransform = root ? root->transformationMatrix() : QTransform();
    const QImage full =
        display::drawToImage(*sprite, rootTransform, QSize(stage.stageWidth(), stage.stageHeight()));
    if (!sprite2) return {};

    const QRectF b = sprite2->bounds(sprite2->parent());
    const int width = static_cast<int>(b.width()), height = static_cast<int>(b.height());
    QImage result = transparentImage(width, height);
    const QPoint corner(static_cast<int>(roundHalfUp(sprite2->x() - b.width() / 2)),
                        static_cast<int>(roundHalfUp(sprite2->y() - b.height() / 2)));
    // What lies outside the stage stays transparent.
    const QRect source = QRect(corner, QSize(width, height)).intersected(full.rect());
    if (source.isEmpty()) return result;
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(source.topLeft() - corner, full, source);
    return result;
}

} // namespace vorlix
