#pragma once

#include <QImage>
#include <QString>

namespace vorlix {

class IServiceShareInstagram {
public:
    virtual ~IServiceShareInstagram() = default;
    // The message is not used; callers pass the card alone.
    virtual void share(const QImage& card, const QString& message = QString()) = 0;
};

} // namespace vorlix
