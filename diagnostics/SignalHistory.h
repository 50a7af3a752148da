#pragma once

#include <QtGlobal>
#include <deque>
#include <optional>

namespace trq::device {
struct StatusView;
}  // namespace trq::device

namespace trq::diagnostics {

// One status frame's signal level and supply voltage, at the time it came.
struct SignalSample {
    qint64 atMs = 0;
    int signal = 0;                    // 0 to kSignalMaximum
    std::optional<int> voltageTenths;  // none while the device runs from the USB port
    // The link was lost between the sample before and this one.
    bool afterGap = false;
};

// The sample of a decoded status frame.
SignalSample sampleOf(const device::StatusView& status, qint64 atMs);

enum class Trend { Falling, Steady, Rising };

// What a stretch of samples says of the signal.
struct SignalSummary {
    int samples = 0;
    int minimum = 0;
    int maximum = 0;
    double mean = 0;
    Trend trend = Trend::Steady;
};

// The signal level and supply voltage of the last minutes of a connection, so that an
// installer who moves the antenna sees a drop between two looks and the best of several
// places. Besides the span it keeps, it sums up every sample since it was last cleared.
class SignalHistory {
  public:
    // Ten minutes: long enough to try the antenna in a few places and compare them.
    static constexpr qint64 kDefaultSpanMs = 10 * 60 * 1000;
    // The trend compares the newest samples with as many before them: about 20 s each at a
    // status frame every 2 s, long enough to even out one odd frame.
    static constexpr int kTrendSamples = 10;
    // A change of the mean smaller than this is no trend: the level moves by whole steps.
    static constexpr double kTrendThreshold = 1.0;

    explicit SignalHistory(qint64 spanMs = kDefaultSpanMs);

    qint64 spanMs() const { return spanMs_; }
    // A sample older than the newest by more than the span is dropped; one that comes before
    // the newest (a clock that went back) starts the history again.
    void add(const SignalSample& sample);
    // The link is lost: the samples stay, and the next one is marked as coming after a gap.
    void markGap() { gapPending_ = !samples_.empty(); }
    void clear();

    // Oldest first, none older than the span before the newest.
    const std::deque<SignalSample>& samples() const { return samples_; }
    // Of the samples kept; nullopt when there are none.
    std::optional<SignalSummary> shown() const;
    // Of every sample since the last clear, also those the span has dropped.
    std::optional<SignalSummary> sinceCleared() const;

  private:
    Trend trend() const;

    qint64 spanMs_;
    std::deque<SignalSample> samples_;
    int count_ = 0;
    int minimum_ = 0;
    int maximum_ = 0;
    qint64 total_ = 0;
    bool gapPending_ = false;
};

}  // namespace trq::diagnostics
