/*
 * Spreads encoding work over frames: add() queues a job and listens to the clock, onFrame() steps
 * the front job within its budget, and a finished job leaves the queue before its completion gets
 * the result. The clock listener is kept just while jobs are queued.
 */
#include "codec/internal/SliceRunner.h"

#include <algorithm>
#include <utility>

namespace codec {

SliceRunner::SliceRunner(runtime::FrameClock& clock, std::unique_ptr<Stopwatch> stopwatch)
    : _clock(clock)
    , _stopwatch(stopwatch ? std::move(stopwatch) : Stopwatch::createDefault()) {}

SliceRunner::~SliceRunner() = default;

runtime::Subscription SliceRunner::add(std::unique_ptr<EncodeJob> job, double budgetMs,
                                       Completion onComplete) {
    const quint64 id = _nextId++;
    _entries.push_back(
        Entry{id, std::move(job), budgetMs > 0 ? budgetMs : 0, _clock.now(), std::move(onComplete)});
    if (!_enterFrame) _enterFrame = _clock.onEnterFrame([this](double) { onFrame(); });
    // The subscription may outlive the runner; the token then no longer locks and cancel() is not
    // called.
    std::weak_ptr<int> alive = _alive;
    return runtime::Subscription([this, alive, id] {
        if (alive.lock()) cancel(id);
    });
}

void SliceRunner::onFrame() {
    if (_entries.empty()) {
        _enterFrame.reset();
        return;
    }
    Entry& entry = _entries.front();
    // Added during this frame (by an earlier enter-frame listener or a completion): wait for the next one.
    if (entry.addedAt >= _clock.now()) return;

    _stopwatch->restart();
    bool more = true;
    for (int units = 1; more; ++units) {
        more = entry.job->step();
        const double spent = _stopwatch->elapsedMs();
        // The average so far stands for the next unit: after 3 units in 6 ms, 6 + 2 exceeds a
        // budget of 7, so the slice ends.
        if (spent + spent / units > entry.budgetMs) break;
    }
    if (more) return;

    // Done: leave no state behind before the completion runs, since it may start, cancel or destroy.
    Entry done = std::move(_entries.front());
    _entries.pop_front();
    if (_entries.empty()) _enterFrame.reset();
    if (done.onComplete) done.onComplete(done.job->takeResult());
}

void SliceRunner::cancel(quint64 id) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
    // A job that has completed is no longer found, so a late cancel does nothing.
    if (it == _entries.end()) return;
    _entries.erase(it);
    if (_entries.empty()) _enterFrame.reset();
}

} // namespace codec
