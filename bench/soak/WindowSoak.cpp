// bench_window_soak [--minutes N] [--idle-seconds S] [--seed N]: a working day of the
// programmer's window, compressed. The window is connected to the simulated device in-process,
// in virtual time: each poll is the handler of the connection timer, called at once instead of
// after its two seconds, and the device's clock moves on by those two seconds. N minutes of
// polls (default 60: 1800 polls) carry, spread at random, 200 reads, 200 writes, 50 unplugs
// and replugs and 10 language switches an hour, with the diagnostics tab shown half of the
// time. It prints resident memory, open descriptors and threads at the start, after ten
// minutes and at the end, the error boxes of each unplug, and the CPU the window takes idle
// on the real connection timer for S seconds (default 10), and fails on a broken goal.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

#include "bench/support/ProcessStatus.h"
#include "bench/support/WindowOnDevice.h"
#include "translations/Language.h"

namespace {

using namespace trq;

constexpr int kPollsAMinute = 60 * 1000 / app::window::TForm1::kConnectionTickMs;
constexpr int kSettledMinutes = 10;
// Of an hour.
constexpr int kReads = 200;
constexpr int kWrites = 200;
constexpr int kUnplugs = 50;
constexpr int kLanguageSwitches = 10;
// Polls an unplugged cable stays out, and a replugged device takes to open and log in.
constexpr int kUnpluggedPolls = 3;
constexpr int kReconnectPolls = 2;
// Polls between turns of the diagnostics tab: shown, then another tab, as long again.
constexpr int kTabTurnPolls = 15;

constexpr int kPoolLooks = 50;
constexpr int kPoolLookMs = 10;

constexpr double kMostGrowthMiB = 1.0;
constexpr double kMostIdleCpu = 0.01;

enum class Event { Poll, Read, Write, Unplug, Language };

struct Figures {
    double residentMiB;
    int descriptors;
    int threads;
};

// The names of this process's threads, for a report of those that came or went.
QStringList threadNames() {
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll()).trimmed());
    }
    names.sort();
    return names;
}

// Qt's painting of large areas hands stripes to the global thread pool, whose idle threads
// live on for a while, each with its event descriptor: they are emptied out before counting.
Figures figuresNow() {
    QThreadPool::globalInstance()->waitForDone();
    // The system takes a moment to see them gone.
    for (int look = 0; look < kPoolLooks && threadNames().size() > 1; ++look) {
        QThread::msleep(kPoolLookMs);
    }
    return {bench::statusMiB("VmRSS:"), bench::openDescriptors(),
            static_cast<int>(bench::processStatus("Threads:"))};
}

void printFigures(const char* when, const Figures& f) {
    std::printf("  %-28s %8.1f MiB %6d %8d\n", when, f.residentMiB, f.descriptors, f.threads);
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int option(const QStringList& arguments, const char* name, int fallback) {
    const qsizetype at = arguments.indexOf(QString::fromLatin1(name));
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

// The day's events in a random order, the rest of its polls only polls.
std::vector<Event> dayOf(int minutes, std::mt19937& random) {
    const auto share = [minutes](int anHour) { return std::max(1, anHour * minutes / 60); };
    std::vector<Event> day;
    day.insert(day.end(), share(kReads), Event::Read);
    day.insert(day.end(), share(kWrites), Event::Write);
    day.insert(day.end(), share(kUnplugs), Event::Unplug);
    day.insert(day.end(), share(kLanguageSwitches), Event::Language);
    const int eventPolls =
        static_cast<int>(day.size()) + share(kUnplugs) * (kUnpluggedPolls + kReconnectPolls - 1);
    day.insert(day.end(), std::max(0, minutes * kPollsAMinute - eventPolls), Event::Poll);
    std::shuffle(day.begin(), day.end(), random);
    return day;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int minutes = std::max(kSettledMinutes + 1, option(arguments, "--minutes", 60));
    const int idleSeconds = std::max(1, option(arguments, "--idle-seconds", 10));
    std::mt19937 random(static_cast<unsigned>(option(arguments, "--seed", 1)));

    bench::WindowOnDevice desk;
    app::window::TForm1& form = desk.form;
    bench::AnsweringDialogs& dialogs = desk.dialogs;
    int polls = 0;
    const auto poll = [&] {
        ++polls;
        desk.poll();
    };
    if (!desk.connect()) {
        std::fprintf(stderr, "no connection to the simulated device\n");
        return 1;
    }

    const std::vector<Event> day = dayOf(minutes, random);
    polls = 0;
    const Figures start = figuresNow();
    const QStringList threadsAtStart = threadNames();
    std::optional<Figures> settled;
    int reads = 0, writes = 0, unplugs = 0, switches = 0, failedTransfers = 0;
    int mostBoxesAnUnplug = 0;
    int language = 0;
    for (std::size_t at = 0; at < day.size(); ++at) {
        if (!settled && polls >= kSettledMinutes * kPollsAMinute) settled = figuresNow();
        const bool diagnosticsShown = polls / kTabTurnPolls % 2 == 0;
        form.PageControl1->setCurrentWidget(diagnosticsShown ? form.TabSheet4 : form.TabSheet1);
        const qsizetype boxesBefore = dialogs.failures.size();
        switch (day[at]) {
            case Event::Poll:
                poll();
                break;
            case Event::Read:
            case Event::Write:
                (day[at] == Event::Read ? form.Read : form.Odosla1)->trigger();
                poll();
                ++(day[at] == Event::Read ? reads : writes);
                failedTransfers += form.flags().connectionState != transfer::kConnected;
                break;
            case Event::Unplug: {
                desk.link.unplug();
                for (int i = 0; i < kUnpluggedPolls; ++i) poll();
                desk.link.plugIn();
                for (int i = 0; i < kReconnectPolls; ++i) poll();
                ++unplugs;
                const int boxes = static_cast<int>(dialogs.failures.size() - boxesBefore);
                mostBoxesAnUnplug = std::max(mostBoxesAnUnplug, boxes);
                break;
            }
            case Event::Language:
                language = (language + 1) % translations::kLanguageCount;
                form.chooseLanguage(translations::kLanguages[language]);
                poll();
                ++switches;
                break;
        }
        if (form.flags().connectionState != transfer::kConnected) {
            std::fprintf(stderr, "the window lost the device at poll %d\n", polls);
            return 1;
        }
    }
    const Figures end = figuresNow();
    const QStringList threadsAtEnd = threadNames();

    // Idle on the real timer: a poll every two seconds, nothing else.
    const double cpuBefore = cpuSeconds();
    QTimer::singleShot(idleSeconds * 1000, &application, &QCoreApplication::quit);
    application.exec();
    const double idleCpu = (cpuSeconds() - cpuBefore) / idleSeconds;

    std::printf(
        "The window's working day against the simulated device, compressed: %d minutes "
        "of polls (%d), %d reads, %d writes, %d unplugs and replugs, %d language "
        "switches, the diagnostics tab shown half of the time\n",
        minutes, polls, reads, writes, unplugs, switches);
    std::printf("  %-28s %12s %6s %8s\n", "", "resident", "fds", "threads");
    printFigures("start", start);
    printFigures("after ten minutes", *settled);
    printFigures("end", end);
    const double growth = end.residentMiB - settled->residentMiB;
    const bool steady = end.descriptors == start.descriptors && end.threads == start.threads;
    std::printf("  growth after ten minutes: %.2f MiB (goal at most %.1f)\n", growth,
                kMostGrowthMiB);
    std::printf("  descriptors and threads: %s\n", steady ? "constant" : "CHANGED");
    if (threadsAtEnd != threadsAtStart) {
        std::printf("    threads at the start: %s\n    threads at the end:   %s\n",
                    qPrintable(threadsAtStart.join(u' ')), qPrintable(threadsAtEnd.join(u' ')));
    }
    std::printf("  most error boxes of one unplug: %d (goal at most 1)\n", mostBoxesAnUnplug);
    std::printf("  transfers that lost the device: %d\n", failedTransfers);
    std::printf("  idle CPU on the connection timer, %d s: %.2f %% (goal under %.0f %%)\n",
                idleSeconds, 100 * idleCpu, 100 * kMostIdleCpu);
    const bool met = growth <= kMostGrowthMiB && steady && mostBoxesAnUnplug <= 1 &&
                     failedTransfers == 0 && idleCpu < kMostIdleCpu;
    std::printf("  %s\n", met ? "every goal met" : "a goal NOT met");
    return met ? 0 : 1;
}
