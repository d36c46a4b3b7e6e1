#pragma once

#include "codec/Stopwatch.h"
#include "codec/internal/EncodeJob.h"
#include "runtime/FrameClock.h"
#include "runtime/Subscription.h"

#include <deque>
#include <functional>
#include <memory>

namespace codec {

// Runs encodings on a frame clock, one at a time in the order they came, one slice per frame.
// A slice stops before its next unit would take it past the budget (at least one unit per slice).
// A job's first slice comes in a frame after the one in which it was added.
class SliceRunner {
public:
    using Completion = std::function<void(QByteArray)>;

    SliceRunner(runtime::FrameClock& clock, std::unique_ptr<Stopwatch> stopwatch);
    ~SliceRunner();
    SliceRunner(const SliceRunner&) = delete;
    SliceRunner& operator=(const SliceRunner&) = delete;

    // Resetting the subscription drops the job if it has not completed yet.
    runtime::Subscription add(std::unique_ptr<EncodeJob> job, double budgetMs, Completion onComplete);
    bool busy() const { return !_entries.empty(); }

private:
    struct Entry {
        quint64 id;
        std::unique_ptr<EncodeJob> job;
        double budgetMs;
        double addedAt;
        Completion onComplete;
    };

    void onFrame();
    void cancel(quint64 id);

    runtime::FrameClock& _clock;
    std::unique_ptr<Stopwatch> _stopwatch;
    std::deque<Entry> _entries;
    quint64 _nextId = 1;
    runtime::Subscription _enterFrame;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace codec
