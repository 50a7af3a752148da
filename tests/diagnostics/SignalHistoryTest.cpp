/*
 * Checks the record of signal levels: which samples stay within the span, the summaries of the
 * shown span and of the time since clearing, the trend, and the marks for a lost link. Histories
 * are filled with levels at a fixed spacing, so the kept samples and their means can be worked out
 * by hand. The last test joins the record to the status frame decoder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "device/StatusFrame.h"
#include "diagnostics/SignalHistory.h"

namespace trq::diagnostics {
namespace {

constexpr qint64 kTickMs = 2000;

// The levels given, one status frame every 2 s from time 0, all on a 12,0 V supply.
SignalHistory historyOf(const std::vector<int>& levels, qint64 spanMs = 60'000) {
    SignalHistory history(spanMs);
    qint64 at = 0;
    for (const int level : levels) {
        // The voltage is given in tenths, so 120 stands for 12,0 V.
        history.add({at, level, 120});
        at += kTickMs;
    }
    return history;
}

TEST(SignalHistory, KeepsOnlyTheSpanBeforeTheNewestSample) {
    // Ten samples run from 0 to 18,000 ms. A span of 10,000 ms reaches back from the newest to
    // 8,000, and that edge is included, which leaves 8, 10, 12, 14, 16 and 18 seconds: six
    // samples.
    const struct {
        const char* what;
        qint64 spanMs;
        int samples;
        int kept;
        qint64 oldestMs;
    } cases[] = {
        {"all within the span", 60'000, 10, 10, 0},
        {"exactly the span: both ends kept", 18'000, 10, 10, 0},
        {"older ones dropped", 10'000, 10, 6, 8'000},
        {"a span of nothing keeps the newest", 0, 10, 1, 18'000},
    };
    for (const auto& c : cases) {
        const SignalHistory history = historyOf(std::vector<int>(c.samples, 14), c.spanMs);
        // Must stop on a wrong count, because front() and back() need a sample to exist.
        ASSERT_EQ(static_cast<int>(history.samples().size()), c.kept) << c.what;
        EXPECT_EQ(history.samples().front().atMs, c.oldestMs) << c.what;
        EXPECT_EQ(history.samples().back().atMs, (c.samples - 1) * kTickMs) << c.what;
    }
}

TEST(SignalHistory, MinimumMaximumAndMeanOfTheShownSpanAndSinceCleared) {
    // 30 samples over a span of 20 s, which keeps the last 11: 6, 6 ... 25 and 0.
    std::vector<int> levels(19, 20);
    // Thirty samples end at 58,000 ms, so a span of 20,000 starts at 38,000, the time of the 6.
    // The eleven levels add up to 115; together with 19 times 20 that is 495, or a mean of 16.5
    // over all thirty.
    levels.insert(levels.end(), {6, 7, 8, 9, 10, 11, 12, 13, 14, 25, 0});
    const SignalHistory history = historyOf(levels, 20'000);
    const std::optional<SignalSummary> shown = history.shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->samples, 11);
    EXPECT_EQ(shown->minimum, 0);
    EXPECT_EQ(shown->maximum, 25);
    EXPECT_DOUBLE_EQ(shown->mean, (6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14 + 25 + 0) / 11.0);

    const std::optional<SignalSummary> all = history.sinceCleared();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->samples, 30);
    EXPECT_EQ(all->minimum, 0);
    EXPECT_EQ(all->maximum, 25);
    EXPECT_DOUBLE_EQ(all->mean, (19 * 20 + 115) / 30.0);
}

TEST(SignalHistory, TrendComparesTheNewestSamplesWithThoseBefore) {
    // Two samples already give a direction, while a single 18 among nines does not. In the case of
    // the old rise the five zeros come before the twenty newest samples, and those are all 20.
    const struct {
        const char* what;
        std::vector<int> levels;
        Trend trend;
    } cases[] = {
        {"one sample", {12}, Trend::Steady},
        {"two rising", {12, 13}, Trend::Rising},
        {"two falling", {13, 12}, Trend::Falling},
        {"flat", std::vector<int>(30, 9), Trend::Steady},
        {"one odd frame among twenty",
         {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 18, 9, 9, 9, 9},
         Trend::Steady},
        {"antenna moved up",
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},
         Trend::Rising},
        {"old rise beyond the twenty newest does not count",
         {0,  0,  0,  0,  0,  20, 20, 20, 20, 20, 20, 20, 20,
          20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
         Trend::Steady},
        {"slow fall", {20, 20, 20, 19, 19, 19, 18, 18, 18, 17, 17, 17, 16, 16}, Trend::Falling},
    };
    for (const auto& c : cases) {
        const SignalHistory history = historyOf(c.levels);
        ASSERT_TRUE(history.shown()) << c.what;
        EXPECT_EQ(history.shown()->trend, c.trend) << c.what;
        // Both summaries must report the same trend.
        EXPECT_EQ(history.sinceCleared()->trend, c.trend) << c.what;
    }
}

TEST(SignalHistory, ClearingForgetsEverything) {
    SignalHistory history = historyOf({3, 20, 25});
    history.clear();
    EXPECT_TRUE(history.samples().empty());
    EXPECT_FALSE(history.shown());
    EXPECT_FALSE(history.sinceCleared());
    // A sample without a voltage is accepted. Its 17 as both minimum and maximum shows that the 3
    // and the 25 from before the clearing no longer count.
    history.add({100'000, 17, std::nullopt});
    ASSERT_TRUE(history.sinceCleared());
    EXPECT_EQ(history.sinceCleared()->minimum, 17);
    EXPECT_EQ(history.sinceCleared()->maximum, 17);
    EXPECT_EQ(history.sinceCleared()->samples, 1);
}

TEST(SignalHistory, ALostLinkKeepsTheSamplesAndMarksTheNextAsAfterAGap) {
    SignalHistory history = historyOf({3, 20, 25});
    // Marking a gap adds no sample; the mark waits for the next one.
    history.markGap();
    ASSERT_EQ(history.samples().size(), 3u);
    // This sample takes the mark and uses it up, so the one after it is ordinary. At 30,000 ms the
    // first three are still within the 60 s span.
    history.add({30'000, 12, 118});
    history.add({32'000, 14, 118});
    ASSERT_EQ(history.samples().size(), 5u);
    std::vector<bool> gaps;
    for (const SignalSample& sample : history.samples()) gaps.push_back(sample.afterGap);
    EXPECT_EQ(gaps, (std::vector<bool>{false, false, false, true, false}));
    // The lowest level from before the gap still counts.
    EXPECT_EQ(history.shown()->minimum, 3);
    // A gap before any sample, or one cleared, marks nothing.
    history.markGap();
    // Clearing has to drop the waiting mark as well, or the first sample of the new record would
    // carry it.
    history.clear();
    history.add({70'000, 9, 118});
    EXPECT_FALSE(history.samples().front().afterGap);
    SignalHistory empty;
    empty.markGap();
    empty.add({0, 9, 118});
    EXPECT_FALSE(empty.samples().front().afterGap);
}

TEST(SignalHistory, AClockThatGoesBackStartsAgain) {
    SignalHistory history = historyOf({3, 20, 25});
    // The newest sample was at 4,000 ms, so 1,000 lies in its past. The samples and the totals
    // since clearing both restart with this one.
    history.add({1000, 12, 118});
    ASSERT_EQ(history.samples().size(), 1u);
    EXPECT_EQ(history.sinceCleared()->samples, 1);
    EXPECT_EQ(history.sinceCleared()->minimum, 12);
}

TEST(SignalHistory, SampleOfAStatusFrame) {
    // Voltage byte 10 means USB, hence no voltage in the sample, and signal byte 0x17 reads as 17.
    const device::Frame usb{0x25, 0x03, 0x14, 0x09, 0x05, 0x07, 0x00, 10, 0x17, 0x00};
    // Voltage byte 70 gives 120 tenths, and 0x30 is cut to the gauge's 25.
    const device::Frame supplied{0x25, 0x03, 0x14, 0x09, 0x05, 0x07, 0x00, 70, 0x30, 0x00};
    const SignalSample fromUsb = sampleOf(device::decodeStatusFrame(usb), 5);
    EXPECT_EQ(fromUsb.atMs, 5);
    EXPECT_EQ(fromUsb.signal, 17);
    EXPECT_FALSE(fromUsb.voltageTenths);
    const SignalSample fromSupply = sampleOf(device::decodeStatusFrame(supplied), 7);
    EXPECT_EQ(fromSupply.signal, 25);
    EXPECT_EQ(fromSupply.voltageTenths, 120);
}

}  // namespace
}  // namespace trq::diagnostics
