/*
 * Holds the state through which commands pass data to later commands. Setters replace the value
 * and send no event, so a reader sees a change when it next asks.
 */
#pragma once

#include "model/IModel.h"
#include "mvc/Actor.h"

namespace vorlix {

// The application state; accessors only store and hand over.
class Model : public IModel, public mvc::Actor {
public:
    Model();

    QImage savedImage() const override { return _savedImage; }
    void savedImage(const QImage& value) override { _savedImage = value; }
    std::shared_ptr<VOChooseImage> originalBitmap() const override { return _originalBitmap; }
    void originalBitmap(std::shared_ptr<VOChooseImage> value) override { _originalBitmap = std::move(value); }
    bool networkAvailable() const override { return _networkAvailable; }
    void networkAvailable(bool value) override { _networkAvailable = value; }

private:
    QImage _savedImage;
    // The sending service reuses this record, so its next photo also changes the object held here.
    std::shared_ptr<VOChooseImage> _originalBitmap;
    // False until a network status is stored, so an earlier share passes on false.
    bool _networkAvailable = false;
};

} // namespace vorlix
