// bench_offline [--runs N]: trq61ctl's offline commands on a full configuration (every setting
// away from its default, every text as long as it can be typed) and a full memory image (that
// configuration and 256 events). Each command runs in process as trq61ctl runs it, and is set
// against the I/O floor: reading the same input file and writing the same output files, as
// whole files the way the commands write them.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/support/FullConfiguration.h"
#include "bench/support/Timing.h"
#include "cli/Command.h"
#include "cli/ExitCodes.h"
#include "cli/OfflineCommands.h"
#include "config/AtomicFile.h"
#include "config/ConfigFile.h"
#include "settings/SettingsStore.h"
#include "sim/model/MemoryImage.h"
#include "transfer/EventLog.h"
#include "transfer/WriteFrames.h"

namespace {

using namespace trq;

constexpr int kRuns = 30;
// An event every hour and a half, from a fixed start, so every run has the same bytes.
constexpr int kSecondsBetweenEvents = 5400;

// The device after a write of `settings`, with all 256 slots of its log taken.
QByteArray fullImage(settings::Settings& settings) {
    QByteArray image(transfer::kImageSize, '\0');
    for (const transfer::BlockFrame& frame : transfer::buildWriteFrames(settings)) {
        sim::storeWrittenBlock(image, frame.address(), frame.data());
    }
    const QDateTime first(QDate(2024, 3, 1), QTime(6, 0));
    for (int slot = 0; slot < transfer::kEventSlots; ++slot) {
        const QString number = settings.text(settings::catalogue::id(
            settings::FamilyId::PN, slot % settings::catalogue::kEntries + 1));
        sim::putEvent(image, slot, first.addSecs(qint64{slot} * kSecondsBetweenEvents),
                      static_cast<quint8>(slot % transfer::kEventTextCount),
                      transfer::packTelephoneNumber(number));
    }
    return image;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Case {
    const char* title;
    QStringList arguments;  // after "trq61ctl"
    QString input;
    QStringList outputs;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trq61ctl"));
    const int runs = bench::runsFrom(QCoreApplication::arguments(), kRuns);

    QTemporaryDir folder;
    const auto path = [&folder](const char* name) { return folder.filePath(QLatin1String(name)); };
    settings::SettingsStore full;
    bench::fillFullConfiguration(full);
    if (config::writeFileAtomically(path("full.cfg"), config::configurationBytes(full)) ||
        config::writeFileAtomically(path("full.img"), fullImage(full))) {
        std::fprintf(stderr, "Cannot write the input files in %s\n", qPrintable(folder.path()));
        return 1;
    }

    const std::vector<Case> cases{
        {"normalize full configuration",
         {QStringLiteral("normalize"), path("full.cfg"), path("out.cfg")},
         path("full.cfg"),
         {path("out.cfg")}},
        {"encode full configuration",
         {QStringLiteral("encode"), path("full.cfg"), path("out.frames")},
         path("full.cfg"),
         {path("out.frames")}},
        {"decode full image, with its log",
         {QStringLiteral("decode"), path("full.img"), path("decoded.cfg"), QStringLiteral("--log"),
          path("decoded.log")},
         path("full.img"),
         {path("decoded.cfg"), path("decoded.log")}},
    };
    const std::vector<cli::Command> commands = cli::offlineCommands();

    bench::printHeading("trq61ctl offline commands in process, against the I/O floor", runs);
    for (const Case& command : cases) {
        const QStringList commandLine = QStringList{QStringLiteral("trq61ctl")} + command.arguments;
        // Once untimed: the outputs exist, and the floor writes the same bytes.
        if (cli::runCommandLine(commandLine, commands) != cli::kExitSuccess) return 1;
        std::vector<QByteArray> outputs;
        for (const QString& output : command.outputs) outputs.push_back(readAll(output));

        const bench::Timings inProcess =
            bench::timeRuns(runs, [&] { cli::runCommandLine(commandLine, commands); });
        const bench::Timings floor = bench::timeRuns(runs, [&] {
            readAll(command.input);
            for (std::size_t n = 0; n < outputs.size(); ++n) {
                config::writeFileAtomically(command.outputs[static_cast<qsizetype>(n)], outputs[n]);
            }
        });
        bench::printRatio(command.title, inProcess.best(), floor.best());
    }
    std::printf("  (reference: read the input file, write the output files whole)\n");
    for (const Case& command : cases) {
        QStringList sizes;
        for (const QString& file : QStringList{command.input} + command.outputs) {
            sizes.append(QStringLiteral("%1 %2 bytes")
                             .arg(QFileInfo(file).fileName())
                             .arg(QFileInfo(file).size()));
        }
        std::printf("  %s: %s\n", qPrintable(command.arguments.front()),
                    qPrintable(sizes.join(u", ")));
    }
    return 0;
}
