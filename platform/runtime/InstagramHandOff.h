#pragma once

#include "runtime/HandOffStatus.h"
#include "runtime/Signal.h"

#include <QImage>

namespace runtime {

// Passes a picture to the Instagram app through its native extension. It connects when it is made; where the
// extension is missing it has no connection and does nothing. Status notices come later, on the frame loop.
// A listener may release and destroy the hand-off during a notice.
class InstagramHandOff {
public:
    InstagramHandOff() = default;
    virtual ~InstagramHandOff();
    InstagramHandOff(const InstagramHandOff&) = delete;
    InstagramHandOff& operator=(const InstagramHandOff&) = delete;

    virtual bool isConnected() const = 0;
    // Hands the picture over as it comes (any size, alpha included); nothing without a connection.
    virtual void handOver(const QImage& picture) = 0;
    // Ends the connection and frees what the hand-off holds; no notice comes afterwards.
    virtual void release() = 0;

    Subscription onStatus(std::function<void(const HandOffStatus&)> listener);

protected:
    // By value: a listener may destroy the hand-off.
    void notifyStatus(HandOffStatus status) const;

private:
    Signal<const HandOffStatus&> _status;
};

} // namespace runtime
