/*
 * Wraps a shared picture plus a rectangle inside it, so regions and copies cost no pixels of their
 * own. Files come in through one of two readers, sub-regions are cut by shifting a rectangle, and
 * drawing picks between the full picture and smaller halvings. Those halvings live in the shared
 * source, so what one region causes to be made serves the others too.
 */
#include "display/Texture.h"

#include "display/DisplayObject.h"
#include "display/PixelFile.h"

#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace display {

Texture::Texture(QImage image) {
    if (image.isNull()) return;
    // Premultiplied ARGB is the format QPainter blends fastest, so the conversion is paid once
    // here and not at each draw.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Read before the next line moves the image away.
    _region = image.rect();
    _source = std::make_shared<Source>(Source{std::move(image), {}});
}

Texture Texture::fromFile(const QString& path) {
    if (PixelFile::matches(path)) return Texture(PixelFile::read(path));
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        qCDebug(lcDisplay) << "no texture from" << path << ":" << reader.errorString();
        return {};
    }
    return Texture(std::move(image));
}

Texture Texture::subTexture(QRect region) const {
    if (isNull()) return {};
    // Shifts the request into whole-picture coordinates, so regions nest: (10, 0) inside a region
    // at (100, 50) becomes (110, 50).
    const QRect absolute = region.translated(_region.topLeft());
    if (!_region.contains(absolute) || region.isEmpty()) return {};
    return Texture(_source, absolute);
}

QImage Texture::toImage() const {
    if (isNull()) return {};
    return _source->image.copy(_region);
}

void Texture::draw(QPainter& painter, const QRectF& target, bool smooth) const {
    if (isNull() || target.isEmpty()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (smooth) {
        // Pick the mip level nearest the drawn size so strong reductions stay smooth.
        const QTransform& t = painter.worldTransform();
        // Device pixels per texture pixel, from the painter's scale and the target width. A 400
        // wide region drawn 100 wide gives 0.25, and log2(1 / 0.25) = 2 picks the quarter-size
        // level.
        const double drawnScale = std::sqrt(std::abs(t.determinant())) * target.width() / _region.width();
        int level = drawnScale > 0 ? static_cast<int>(std::floor(std::log2(1.0 / drawnScale))) : 0;
        level = std::clamp(level, 0, 6);
        if (level > 0) {
            auto& mipmaps = _source->mipmaps;
            while (static_cast<int>(mipmaps.size()) < level) {
                const QImage& previous = mipmaps.empty() ? _source->image : mipmaps.back();
                // A side of one pixel cannot be halved, so the chain may end short of the wanted
                // level; the level is then lowered to what exists.
                if (previous.width() < 2 || previous.height() < 2) break;
                mipmaps.push_back(previous.scaled(previous.width() / 2, previous.height() / 2,
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
            level = std::min(level, static_cast<int>(mipmaps.size()));
        }
        if (level > 0) {
            const QImage& mip = _source->mipmaps[static_cast<size_t>(level - 1)];
            const double f = static_cast<double>(mip.width()) / _source->image.width();
            const QRectF source(_region.x() * f, _region.y() * f, _region.width() * f, _region.height() * f);
            painter.drawImage(target, mip, source);
            return;
        }
    }
    painter.drawImage(target, _source->image, _region);
}

} // namespace display
