#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// Timing for the benchmarks: each figure is the best of a number of runs, the one least
// disturbed by the rest of the machine, and is printed beside its reference as a ratio.
namespace trq::bench {

using Duration = std::chrono::duration<double, std::milli>;

inline constexpr int kDefaultRuns = 20;

// `--runs N` among the arguments, else `fallback`.
inline int runsFrom(const QStringList& arguments, int fallback = kDefaultRuns) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--runs"));
    if (at < 0 || at + 1 >= arguments.size()) return fallback;
    return std::max(1, arguments[at + 1].toInt());
}

struct Timings {
    std::vector<Duration> runs;

    Duration best() const { return *std::min_element(runs.begin(), runs.end()); }
    Duration median() const {
        std::vector<Duration> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Times `work` `runs` times; `prepare` runs before each and is not timed.
template <typename Work, typename Prepare>
Timings timeRuns(int runs, Work&& work, Prepare&& prepare) {
    Timings timings;
    for (int run = 0; run < runs; ++run) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        timings.runs.push_back(std::chrono::steady_clock::now() - start);
    }
    return timings;
}

template <typename Work>
Timings timeRuns(int runs, Work&& work) {
    return timeRuns(runs, std::forward<Work>(work), [] {});
}

inline void printHeading(const char* title, int runs) {
    std::printf("%s (best of %d runs)\n", title, runs);
    std::printf("  %-36s %12s %12s %8s\n", "", "measured", "reference", "ratio");
}

// One line: the figure, its reference and how many times the reference it takes.
inline void printRatio(const char* what, Duration measured, Duration reference) {
    std::printf("  %-36s %9.3f ms %9.3f ms %8.2f\n", what, measured.count(), reference.count(),
                measured / reference);
}

}  // namespace trq::bench
