#pragma once

#include <QImage>

namespace vorlix {

// The gallery: pick a photo, save a card.
class IServiceChooseImage {
public:
    virtual ~IServiceChooseImage() = default;
    virtual void chooseImage() = 0;
    virtual void saveImage(const QImage& card) = 0;
};

} // namespace vorlix
