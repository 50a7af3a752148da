// bench_startup [--runs N]: trq61-programmer from its process start to its main window shown,
// against two programs started the same way, the three taking turns in one run: the window's
// chrome alone (ChromeWindow.cpp: menus, tabs, fonts, one line edit, no settings) and a bare
// QMainWindow. All run under QT_QPA_PLATFORM=offscreen with the show probe (ShowProbe.cpp) loaded
// through the environment: it reads the monotonic clock once the first window has been exposed and
// painted, and ends the program there. The time runs from just before the process is started.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "bench/support/Timing.h"

namespace {

using namespace trq;

constexpr int kRuns = 20;
// A program that has not shown its window by then never will.
constexpr int kShowTimeoutMs = 30000;

std::chrono::nanoseconds monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

QProcessEnvironment probedEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("trq61showprobe"));
    QString pluginPath = QStringLiteral(TRQ61_PROBE_PLUGINS);
    if (environment.contains(QStringLiteral("QT_PLUGIN_PATH"))) {
        pluginPath += u':' + environment.value(QStringLiteral("QT_PLUGIN_PATH"));
    }
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), pluginPath);
    return environment;
}

// From starting `program` to its first window shown; nullopt (told on stderr) when it never
// shows one.
std::optional<bench::Duration> timeToShown(const QString& program,
                                           const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    const std::chrono::nanoseconds started = monotonicNow();
    process.start(program, {});
    if (!process.waitForFinished(kShowTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "%s showed no window within %d ms\n", qPrintable(program),
                     kShowTimeoutMs);
        return std::nullopt;
    }
    const QByteArray report = process.readAllStandardOutput().trimmed();
    bool isNumber = false;
    const qint64 shown = report.startsWith("shown ") ? report.mid(6).toLongLong(&isNumber) : 0;
    if (!isNumber) {
        std::fprintf(stderr, "%s ended without showing a window (exit code %d):\n%s\n",
                     qPrintable(program), process.exitCode(),
                     process.readAllStandardError().constData());
        return std::nullopt;
    }
    return std::chrono::nanoseconds(shown) - started;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int runs = bench::runsFrom(QCoreApplication::arguments(), kRuns);
    const QString programmer = QStringLiteral(TRQ61_PROGRAMMER);
    const QString chrome = QStringLiteral(TRQ61_CHROME_WINDOW);
    const QString bare = QStringLiteral(TRQ61_BARE_WINDOW);
    const QProcessEnvironment environment = probedEnvironment();

    bench::Timings programmerTimes;
    bench::Timings chromeTimes;
    bench::Timings bareTimes;
    for (int run = 0; run < runs; ++run) {
        const auto programmerTime = timeToShown(programmer, environment);
        const auto chromeTime = timeToShown(chrome, environment);
        const auto bareTime = timeToShown(bare, environment);
        if (!programmerTime || !chromeTime || !bareTime) return 1;
        programmerTimes.runs.push_back(*programmerTime);
        chromeTimes.runs.push_back(*chromeTime);
        bareTimes.runs.push_back(*bareTime);
    }
    bench::printHeading("Process start to window shown, offscreen", runs);
    bench::printRatio("programmer / chrome only, best", programmerTimes.best(), chromeTimes.best());
    bench::printRatio("programmer / chrome only, median", programmerTimes.median(),
                      chromeTimes.median());
    // The two of one turn meet the machine in the same state: on a shared machine the median
    // of the turns' ratios moves less than a ratio of two bests or two medians.
    std::vector<double> turnRatios;
    for (int run = 0; run < runs; ++run)
        turnRatios.push_back(programmerTimes.runs[run] / chromeTimes.runs[run]);
    std::sort(turnRatios.begin(), turnRatios.end());
    std::printf("  %-36s %35.2f\n", "programmer / chrome only, each turn",
                turnRatios[turnRatios.size() / 2]);
    bench::printRatio("programmer / bare window, best", programmerTimes.best(), bareTimes.best());
    bench::printRatio("programmer / bare window, median", programmerTimes.median(),
                      bareTimes.median());
    bench::printRatio("chrome only / bare window, best", chromeTimes.best(), bareTimes.best());
    return 0;
}
