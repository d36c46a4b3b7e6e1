#pragma once

namespace vorlix {

// The camera: take a photo.
class IServiceSnapPhoto {
public:
    virtual ~IServiceSnapPhoto() = default;
    virtual void snapPhoto() = 0;
};

} // namespace vorlix
