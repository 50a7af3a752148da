#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif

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
    // How far the slowest run lies above the best, as a fraction of the best.
    double spread() const { return *std::max_element(runs.begin(), runs.end()) / best() - 1.0; }
    Duration median() const {
        std::vector<Duration> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Times one call of `work`. Under callgrind with --collect-atstart=no (bench/support/
// instructions.py) it also counts the instructions of that call alone, under `name`.
template <typename Work>
Duration timeCall(const char* name, Work&& work) {
    CALLGRIND_TOGGLE_COLLECT;
    const auto start = std::chrono::steady_clock::now();
    work();
    const Duration took = std::chrono::steady_clock::now() - start;
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
    return took;
}

// Times `work` `runs` times; `prepare` runs before each and is not timed.
template <typename Work, typename Prepare>
Timings timeRuns(int runs, Work&& work, Prepare&& prepare, const char* name = "") {
    Timings timings;
    for (int run = 0; run < runs; ++run) {
        prepare();
        timings.runs.push_back(timeCall(name, work));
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

// The best runs, and below them how far each side's slowest run lay above its best.
inline void printRatio(const char* what, const Timings& measured, const Timings& reference) {
    printRatio(what, measured.best(), reference.best());
    std::printf("  %-36s %10.0f %% %10.0f %%\n", "  spread of the runs", 100 * measured.spread(),
                100 * reference.spread());
}

}  // namespace trq::bench
