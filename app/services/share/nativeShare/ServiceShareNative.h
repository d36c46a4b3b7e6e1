#pragma once

#include "mvc/Actor.h"
#include "runtime/ShareSheet.h"
#include "services/share/nativeShare/IServiceShareNative.h"

namespace vorlix {

// Opens the system share sheet with the card, the store-page link and the share text. Nothing is awaited
// and nothing goes on the bus.
class ServiceShareNative : public mvc::Actor, public IServiceShareNative {
public:
    explicit ServiceShareNative(runtime::ShareSheet& shareSheet);

    // The card goes over at full size; the message is not used: the text is always the share text.
    void share(const QImage& value, const QString& message = QString()) override;

private:
    runtime::ShareSheet& _shareSheet;
};

} // namespace vorlix
