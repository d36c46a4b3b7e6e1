#pragma once

#include "runtime/FrameClock.h"
#include "runtime/Signal.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace runtime {

// Watches whether a web site can be reached: a HEAD request to the target every interval on the frame clock.
// Any HTTP answer, whatever its status, means reachable; a transport failure or no answer within the time-out
// means not. A probe never starts while the last one is still waiting.
class ReachabilityProbe {
public:
    static constexpr double defaultInterval = 3000;
    static constexpr double defaultTimeout = 2500;

    // Runs on `clock`. `network` (may be null: the probe makes its own) must outlive it.
    ReachabilityProbe(FrameClock& clock, QUrl target, double intervalMs = defaultInterval,
                      double timeoutMs = defaultTimeout, QNetworkAccessManager* network = nullptr);
    ~ReachabilityProbe();
    ReachabilityProbe(const ReachabilityProbe&) = delete;
    ReachabilityProbe& operator=(const ReachabilityProbe&) = delete;

    // Probes now, then every interval. A second call does nothing.
    void start();
    bool running() const { return _running; }
    // A probe is out and has not come back yet.
    bool waiting() const { return !_reply.isNull(); }

    // The outcome of the last probe; false before the first.
    bool available() const { return _available; }
    // Called after the first probe and after every change.
    Subscription onStatus(std::function<void(bool available)> listener);

private:
    void tick();
    void probe();
    void finish(bool reachable, const QString& reason);

    FrameClock& _clock;
    QUrl _target;
    double _interval;
    double _timeout;
    std::unique_ptr<QNetworkAccessManager> _ownNetwork;
    QNetworkAccessManager* _network;
    QObject _context;
    QPointer<QNetworkReply> _reply;
    bool _running = false;
    bool _reported = false;
    bool _timedOut = false;
    bool _available = false;
    Signal<bool> _status;
    Subscription _nextTick;
    Subscription _deadline;
};

} // namespace runtime
