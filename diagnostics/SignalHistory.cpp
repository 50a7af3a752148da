/*
 * Keeps a window of recent signal samples and, beside it, running figures that outlive the window.
 * add() feeds both; shown() works its summary out from the window at each call, while
 * sinceCleared() uses the running figures, and both take their trend from the window. The window
 * stays ordered by time because add() starts afresh when the clock goes back.
 */
#include "diagnostics/SignalHistory.h"

#include <algorithm>
#include <numeric>

#include "device/StatusFrame.h"

namespace trq::diagnostics {

SignalSample sampleOf(const device::StatusView& status, qint64 atMs) {
    return {atMs, status.signal, status.voltageTenths};
}

// The span must not be negative: the loop in add() would then drop even the sample just added and
// go on to read an empty deque.
SignalHistory::SignalHistory(qint64 spanMs) : spanMs_(std::max<qint64>(spanMs, 0)) {}

void SignalHistory::add(const SignalSample& sample) {
    if (!samples_.empty() && sample.atMs < samples_.back().atMs) clear();
    samples_.push_back(sample);
    samples_.back().afterGap = sample.afterGap || gapPending_;
    gapPending_ = false;
    while (samples_.front().atMs < sample.atMs - spanMs_) samples_.pop_front();
    // The first sample sets both limits. Compared with the initial 0 instead, the minimum would
    // stay 0 however good the signal.
    minimum_ = count_ == 0 ? sample.signal : std::min(minimum_, sample.signal);
    maximum_ = count_ == 0 ? sample.signal : std::max(maximum_, sample.signal);
    total_ += sample.signal;
    ++count_;
}

void SignalHistory::clear() {
    samples_.clear();
    gapPending_ = false;
    count_ = 0;
    minimum_ = maximum_ = 0;
    total_ = 0;
}

std::optional<SignalSummary> SignalHistory::shown() const {
    if (samples_.empty()) return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(
        samples_.begin(), samples_.end(),
        [](const SignalSample& a, const SignalSample& b) { return a.signal < b.signal; });
    const qint64 total =
        std::accumulate(samples_.begin(), samples_.end(), qint64{0},
                        [](qint64 sum, const SignalSample& sample) { return sum + sample.signal; });
    return SignalSummary{static_cast<int>(samples_.size()), lowest->signal, highest->signal,
                         static_cast<double>(total) / static_cast<double>(samples_.size()),
                         trend()};
}

std::optional<SignalSummary> SignalHistory::sinceCleared() const {
    if (count_ == 0) return std::nullopt;
    return SignalSummary{count_, minimum_, maximum_,
                         static_cast<double>(total_) / static_cast<double>(count_), trend()};
}

Trend SignalHistory::trend() const {
    // The newest samples against as many before them; with fewer kept, each half of them.
    const int kept = static_cast<int>(samples_.size());
    // With 25 samples kept, the means of indices 15 to 24 and 5 to 14 are compared; with 7, those
    // of 4 to 6 and 1 to 3, leaving out the oldest. A single sample gives 0, which must return
    // before mean() divides by it.
    const int each = std::min(kTrendSamples, kept / 2);
    if (each == 0) return Trend::Steady;
    const auto mean = [this](int from, int count) {
        qint64 sum = 0;
        for (int i = from; i < from + count; ++i) sum += samples_[i].signal;
        return static_cast<double>(sum) / count;
    };
    const double change = mean(kept - each, each) - mean(kept - 2 * each, each);
    if (change >= kTrendThreshold) return Trend::Rising;
    if (change <= -kTrendThreshold) return Trend::Falling;
    return Trend::Steady;
}

}  // namespace trq::diagnostics
