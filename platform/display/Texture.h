#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

namespace display {

// Pixels to draw: a whole picture or a region of one (an atlas region). Cheap to copy; copies share pixels.
// A null texture draws nothing.
class Texture {
public:
    Texture() = default;
    explicit Texture(QImage image);
    static Texture fromFile(const QString& path);

    bool isNull() const { return !_source; }
    explicit operator bool() const { return !isNull(); }
    int width() const { return _region.width(); }
    int height() const { return _region.height(); }
    QRect region() const { return _region; }

    // A region of this texture, in its own coordinates; null when it lies outside.
    Texture subTexture(QRect region) const;
    // The pixels of this texture alone.
    QImage toImage() const;

    // Draws the texture into the target rectangle; `smooth` picks a mipmapped, filtered draw.
    void draw(QPainter& painter, const QRectF& target, bool smooth) const;

    bool operator==(const Texture& other) const {
        return _source == other._source && _region == other._region;
    }

private:
    struct Source {
        QImage image;
        mutable std::vector<QImage> mipmaps; // halvings of the whole picture, made on demand
    };
    Texture(std::shared_ptr<Source> source, QRect region)
        : _source(std::move(source))
        , _region(region) {}
    std::shared_ptr<Source> _source;
    QRect _region;
};

} // namespace display
