#pragma once

#include <QImage>

namespace vorlix {

// A rendered card: pixel data with alpha.
class VOSaveImage {
public:
    const QImage& image() const { return _image; }
    void image(const QImage& value) { _image = value; }

private:
    QImage _image;
};

} // namespace vorlix
