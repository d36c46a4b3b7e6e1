#pragma once

#include <QImage>

namespace runtime {

// A decoded picture ready for display. Its size is the picture's own, which its pixels may stand for at a
// reduced size. Shared by std::shared_ptr; dispose() frees its pixels early.
class Bitmap {
public:
    explicit Bitmap(QImage image)
        : _image(std::move(image))
        , _size(_image.size()) {}
    // Pixels that stand for a picture of `size`.
    Bitmap(QImage image, QSize size)
        : _image(std::move(image))
        , _size(size) {}
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    const QImage& bitmapData() const { return _image; }
    int width() const { return isDisposed() ? 0 : _size.width(); }
    int height() const { return isDisposed() ? 0 : _size.height(); }
    bool isDisposed() const { return _image.isNull(); }

    // Releases the pixels; the bitmap is empty (0 × 0) afterwards.
    void dispose();

private:
    QImage _image;
    QSize _size;
};

} // namespace runtime
