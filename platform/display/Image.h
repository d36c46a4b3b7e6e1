#pragma once

#include "display/DisplayObject.h"
#include "display/Texture.h"

#include <optional>

namespace display {

enum class TextureSmoothing { None, Bilinear, Trilinear };

// Shows a texture. With a nine-slice grid, setting the width or height stretches the middle, not the corners.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {});

    const Texture& texture() const { return _texture; }
    // Takes the new texture; the size follows it unless a nine-slice grid is set.
    void setTexture(Texture texture);
    void readjustSize();

    TextureSmoothing textureSmoothing() const { return _smoothing; }
    void setTextureSmoothing(TextureSmoothing smoothing);

    // The grid in texture pixels: the rectangle that stretches.
    void setScale9Grid(std::optional<QRect> grid);

    double width() const override;
    double height() const override;
    void setWidth(double value) override;
    void setHeight(double value) override;

    QRectF localBounds() const override { return {0, 0, _size.width(), _size.height()}; }
    void render(QPainter& painter, double alpha) const override;

private:
    // The nine slices drawn once at the current size, so that no seam shows between them.
    const Texture& scale9Picture() const;

    Texture _texture;
    QSizeF _size;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
    std::optional<QRect> _scale9Grid;
    mutable Texture _scale9Cache;
};

} // namespace display
