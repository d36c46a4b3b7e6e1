#pragma once

#include <QImage>
#include <QString>

namespace vorlix {

class IServiceShareVkontakte {
public:
    virtual ~IServiceShareVkontakte() = default;
    // Copied from the model just before share(); while false the service shows a message instead.
    virtual void isNetworkAvailable(bool value) = 0;
    // The message is not used; callers pass the card alone.
    virtual void share(const QImage& card, const QString& message = QString()) = 0;
};

} // namespace vorlix
