#pragma once

#include "mvc/Actor.h"
#include "runtime/InstagramHandOffFactory.h"
#include "runtime/Subscription.h"
#include "services/share/instagram/IServiceShareInstagram.h"

#include <memory>

namespace vorlix {

// Hands the card to the Instagram app. One hand-off is held from a share to its first status notice; shares
// in between reuse it. Nothing goes on the bus.
class ServiceShareInstagram : public mvc::Actor, public IServiceShareInstagram {
public:
    explicit ServiceShareInstagram(runtime::InstagramHandOffFactory& handOffs);
    ~ServiceShareInstagram() override;

    // The card goes over as it is, at full size with its alpha; the message is not used.
    void share(const QImage& value, const QString& message = QString()) override;

private:
    void onStatus();

    runtime::InstagramHandOffFactory& _handOffs;
    // The hand-off under way, or none.
    std::unique_ptr<runtime::InstagramHandOff> instagramios;
    // Its one status listener, while it is held.
    runtime::Subscription _statusListener;
};

} // namespace vorlix
