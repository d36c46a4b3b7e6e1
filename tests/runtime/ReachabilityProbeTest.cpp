/*
 * Runs ReachabilityProbe on two kinds of time: a ManualClock decides when probes are due and time
 * out, while the HTTP exchange with a loopback server runs on the real event loop. A test
 * therefore advances the clock to send a probe and then waits for the answer before advancing
 * again. Requests are counted both where they are made and where they arrive, and each status
 * notice is appended to _notices.
 */
#include "runtime/ReachabilityProbe.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualClock.h"
#include "support/WaitFor.h"

#include <QNetworkAccessManager>

#include <cmath>

#include <gtest/gtest.h>

using namespace runtime;

namespace {

// Counts the requests it is asked to make, at the moment they are made.
class CountingNetwork : public QNetworkAccessManager {
public:
    int requests = 0;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        // Counted synchronously, so a test can tell that a probe went out, or did not, without
        // pumping events.
        ++requests;
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

class ReachabilityProbeTest : public ::testing::Test {
protected:
    // The default time-out is shorter than the interval, so a probe that gets no answer has ended
    // before the next one is due. A second call replaces the probe; loops clear _lifetime first to
    // drop the old subscription.
    void make(double interval = 3000, double timeout = 2500) {
        _probe = std::make_unique<ReachabilityProbe>(_clock, _server.url(), interval, timeout, &_network);
        _lifetime += _probe->onStatus([this](bool available) { _notices.push_back(available); });
    }

    // Waits until the server has seen `count` requests and the last probe has come back, if it is to.
    void waitForRequests(int count) {
        ASSERT_TRUE(support::waitFor([&] { return _server.requestCount() >= count; }));
    }
    void waitForNotices(size_t count) {
        ASSERT_TRUE(support::waitFor([&] { return _notices.size() >= count; }));
    }
    // Advances to the next probe (every 3000 ms from 0) and waits for its answer, which gives a notice only
    // when it changes the status.
    void probeAgain(int expectedRequests) {
        const int before = _network.requests;
        // The advance goes to the next multiple of 3000 and is never zero: from 5500 it is 500,
        // from 3000 a full 3000. This fits only a probe started at 0 with the default interval.
        _clock.advance((std::floor(_clock.now() / 3000) + 1) * 3000 - _clock.now());
        // The probe must go out inside advance() itself, and exactly one of them.
        ASSERT_EQ(_network.requests, before + 1);
        ASSERT_TRUE(support::waitFor([&] { return _server.requestCount() >= expectedRequests; }));
        ASSERT_TRUE(support::waitFor([&] { return !_probe->waiting(); }));
    }

    support::ManualClock _clock;
    support::LoopbackHttpServer _server;
    CountingNetwork _network;
    std::vector<bool> _notices;
    // Declared after the clock, server and network it uses, so it is destroyed before them.
    std::unique_ptr<ReachabilityProbe> _probe;
    Lifetime _lifetime;
};

} // namespace

TEST_F(ReachabilityProbeTest, FirstProbeIsReportedWithAHeadRequest) {
    make();
    EXPECT_FALSE(_probe->available());
    _probe->start();
    // A second start() must not send a second request.
    _probe->start();
    EXPECT_EQ(_network.requests, 1) << "the first probe goes out at once";
    waitForNotices(1);
    EXPECT_EQ(_notices, std::vector<bool>{true});
    EXPECT_TRUE(_probe->available());
    ASSERT_EQ(_server.requestCount(), 1);
    EXPECT_EQ(_server.requests()[0].method, "HEAD");
    EXPECT_EQ(_server.requests()[0].target, "/");
}

TEST_F(ReachabilityProbeTest, AnyHttpStatusMeansReachable) {
    for (int status : {200, 204, 301, 404, 500, 503}) {
        SCOPED_TRACE(status);
        _server.answer(status);
        _notices.clear();
        _lifetime.clear();
        make();
        _probe->start();
        waitForNotices(1);
        EXPECT_EQ(_notices, std::vector<bool>{true});
    }
}

TEST_F(ReachabilityProbeTest, TransportFailuresMeanUnreachable) {
    struct Case {
        const char* name;
        void (support::LoopbackHttpServer::*mode)();
    };
    for (const Case& c : {Case{"connection dropped", &support::LoopbackHttpServer::dropConnections},
                          Case{"connection refused", &support::LoopbackHttpServer::stop}}) {
        SCOPED_TRACE(c.name);
        (_server.*c.mode)();
        _notices.clear();
        _lifetime.clear();
        make();
        _probe->start();
        waitForNotices(1);
        EXPECT_EQ(_notices, std::vector<bool>{false}) << "the first probe is reported even unchanged";
        EXPECT_FALSE(_probe->available());
    }
}

TEST_F(ReachabilityProbeTest, ChangesAreReportedOnce) {
    make();
    _probe->start();
    waitForNotices(1);
    probeAgain(2);
    EXPECT_EQ(_notices, std::vector<bool>{true});

    _server.dropConnections();
    probeAgain(3);
    EXPECT_EQ(_notices, (std::vector<bool>{true, false}));
    // Read rather than assumed to be 3, because QNetworkAccessManager may resend a request whose
    // connection was dropped, and the server then sees more requests than were made.
    const int dropped = _server.requestCount();
    probeAgain(dropped + 1);
    EXPECT_EQ(_notices, (std::vector<bool>{true, false}));

    _server.answer(404);
    probeAgain(_server.requestCount() + 1);
    EXPECT_EQ(_notices, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(_probe->available());
}

TEST_F(ReachabilityProbeTest, NoNewProbeWhileOneIsWaiting) {
    _server.stall();
    // With a probe due each second and a time-out of 4500, the ones due at 1000 to 4000 are
    // skipped. The waiting probe ends at 4500 and the next goes out at 5000, so the beat is kept
    // from the start; counted anew from the time-out it would be 5500.
    make(1000, 4500);
    _probe->start();
    waitForRequests(1);
    for (int second = 1; second <= 4; ++second) {
        _clock.advance(1000);
        EXPECT_EQ(_network.requests, 1) << "at " << second << " s";
    }
    EXPECT_TRUE(_notices.empty());

    _clock.advance(500);
    EXPECT_EQ(_notices, std::vector<bool>{false}) << "the time-out ends the probe at once";
    EXPECT_EQ(_network.requests, 1);
    _clock.advance(500);
    EXPECT_EQ(_network.requests, 2) << "the next interval probes again";
}

TEST_F(ReachabilityProbeTest, TimeOutMeansUnreachable) {
    make();
    _probe->start();
    waitForNotices(1);
    ASSERT_TRUE(_probe->available());

    _server.stall();
    _clock.advance(3000);
    waitForRequests(2);
    // The probe left at 3000, so its time-out falls at 5500: at 5499 nothing may have changed, and
    // one millisecond later the notice must be there without waiting for events.
    _clock.advance(2499);
    EXPECT_EQ(_notices, std::vector<bool>{true});
    _clock.advance(1);
    EXPECT_EQ(_notices, (std::vector<bool>{true, false}));
    EXPECT_FALSE(_probe->available());

    _server.answer(200);
    probeAgain(3);
    EXPECT_EQ(_notices, (std::vector<bool>{true, false, true}));
}

TEST_F(ReachabilityProbeTest, DestroyedWhileWaitingIsQuiet) {
    _server.stall();
    make();
    _probe->start();
    waitForRequests(1);
    _probe.reset();
    // Passes the time-out at 2500 and the intervals at 3000, 6000 and 9000; neither these nor the
    // abandoned reply may give a notice.
    _clock.advance(10000);
    support::drainEvents();
    EXPECT_TRUE(_notices.empty());
}

TEST_F(ReachabilityProbeTest, WritesALineOnlyWhenReachabilityChanges) {
    struct Case {
        const char* name;
        void (support::LoopbackHttpServer::*mode)();
        bool answers; // the probe comes back before its time-out
    };
    for (const Case& c : {Case{"connection dropped", &support::LoopbackHttpServer::dropConnections, true},
                          Case{"connection refused", &support::LoopbackHttpServer::stop, true},
                          Case{"no answer", &support::LoopbackHttpServer::stall, false}}) {
        SCOPED_TRACE(c.name);
        support::LoopbackHttpServer server;
        (server.*c.mode)();
        support::LogCapture log;
        ReachabilityProbe probe(_clock, server.url(), 3000, 2500, &_network);
        probe.start();
        const auto probeLines = [&] {
            QStringList lines = log.lines().filter(QStringLiteral("reachab"));
            // Relies on the start line having been written first; removeFirst() needs a list that
            // is not empty.
            lines.removeFirst(); // the start
            return lines;
        };
        // Waits for the probe that is out, then sends the next one.
        const auto round = [&](bool answers) {
            // Both branches take 3000 ms in all. An answered probe is waited for in real time and
            // then the whole interval passes; an unanswered one uses 2500 for the time-out and 500
            // for the rest. Twenty rounds make 60 seconds.
            if (answers)
                ASSERT_TRUE(support::waitFor([&] { return !probe.waiting(); }));
            else
                _clock.advance(2500);
            ASSERT_FALSE(probe.waiting());
            _clock.advance(answers ? 3000 : 500);
        };
        for (int i = 0; i < 20; ++i) // a minute offline
            round(c.answers);
        EXPECT_EQ(probeLines().size(), 1) << qPrintable(probeLines().join('\n'));
        EXPECT_FALSE(probe.available());
        // A stopped server is not started again here, so this case has no way back online.
        if (c.mode == &support::LoopbackHttpServer::stop) continue;

        // Back online: one line more, however many probes follow.
        server.answer(200);
        // The previous round ended by sending this probe. If it met a stalled server it gets no
        // answer, so it must still run into its time-out.
        round(c.answers); // the probe already out when the server came back
        for (int i = 0; i < 5; ++i)
            round(true);
        EXPECT_EQ(probeLines().size(), 2) << qPrintable(probeLines().join('\n'));
        EXPECT_TRUE(probe.available());
    }
}
