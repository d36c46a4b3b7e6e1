#pragma once

#include <QImage>

namespace runtime {

// A decoded picture ready for display. Shared by std::shared_ptr; dispose() frees its pixels early.
class Bitmap {
public:
    explicit Bitmap(QImage image)
        : _image(std::move(image)) {}
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    const QImage& bitmapData() const { return _image; }
    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    bool isDisposed() const { return _image.isNull(); }

    // Releases the pixels; the bitmap is empty (0 × 0) afterwards.
    void dispose();

private:
    QImage _image;
};

} // namespace runtime
