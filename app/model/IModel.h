#pragma once

#include "services/chooseImage/VOChooseImage.h"

#include <QImage>

#include <memory>

namespace vorlix {

// The application state: the last card, the last photo's record and the network flag.
class IModel {
public:
    virtual ~IModel() = default;
    virtual QImage savedImage() const = 0;
    virtual void savedImage(const QImage& value) = 0;
    virtual std::shared_ptr<VOChooseImage> originalBitmap() const = 0;
    virtual void originalBitmap(std::shared_ptr<VOChooseImage> value) = 0;
    virtual bool networkAvailable() const = 0;
    virtual void networkAvailable(bool value) = 0;
};

} // namespace vorlix
