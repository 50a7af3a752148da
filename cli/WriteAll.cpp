/*
 * Runs this same program once for each device, all at the same time, and joins the results into
 * one report. start launches a child and hands it the password on standard input. While the event
 * loop runs, forwardLines relays the child's error lines, and the finished handler stores its JSON
 * summary and exit code in its Worker; a timer in the same loop passes interrupts on. When the
 * last child is accounted for, the loop quits, and writeAll settles the common exit code and
 * prints the report as JSON or as a line for each device.
 */
#include "cli/WriteAll.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <memory>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Interrupts.h"
#include "cli/JsonOutput.h"
#include "cli/Secret.h"
#include "device/PortDiscovery.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

// How often the wait looks for an interrupt to pass on.
constexpr int kInterruptPollMs = 50;

struct Worker {
    QString label;  // the serial number, else the port
    QString path;
    QString serialNumber;
    std::unique_ptr<QProcess> process;
    // Bytes of standard error that no newline has ended yet.
    QByteArray pendingError;
    QJsonObject summary;  // the worker's own --json summary
    // Stays below zero for a child that ended abnormally and left no summary.
    int exitCode = -1;
};

// For showing only: the child's arguments get the serial number as it is, not this escaped form.
QString labelOf(const device::PortInfo& port) {
    return port.serialNumber.isEmpty() ? port.systemPath : escapedBytes(port.serialNumber.toUtf8());
}

// Its lines on stderr, each named by the device (the progress lines name it already).
void forwardLines(Worker& worker, bool flush) {
    // A read may stop inside a line, or inside a letter of several bytes, so bytes are gathered
    // first and decoded a whole line at a time: "wri" and then "ting\n" give one line, "writing".
    worker.pendingError += worker.process->readAllStandardError();
    qsizetype end = 0;
    while ((end = worker.pendingError.indexOf('\n')) >= 0 ||
           (flush && !worker.pendingError.isEmpty())) {
        // With flush, a rest that has no newline goes out as the last line. Here end is -1 and the
        // whole buffer is removed, which ends the loop.
        const QByteArray line = end >= 0 ? worker.pendingError.left(end) : worker.pendingError;
        worker.pendingError.remove(0, end >= 0 ? end + 1 : worker.pendingError.size());
        const QString text = QString::fromUtf8(line);
        const QString prefix = worker.label + QStringLiteral(": ");
        printError(text.startsWith(prefix) ? text : prefix + text);
    }
}

void start(Worker& worker, const WriteAllJob& job, const QStringList& target) {
    worker.process = std::make_unique<QProcess>();
    // Has to come before start, as it prepares the process that start launches. Interrupts then
    // come to the child from the timer in writeAll.
    InterruptScope::receiveOnlyPassedOn(*worker.process);
    worker.process->start(QCoreApplication::applicationFilePath(),
                          job.command + target +
                              QStringList{QStringLiteral("--password-file"), QStringLiteral("-"),
                                          QStringLiteral("--json")} +
                              job.options);
    // The password travels through the pipe, where the child reads it because of "--password-file
    // -"; as an argument it would show in the process list. Closing the channel afterwards gives
    // the child its end of input.
    QByteArray password = job.password.toUtf8() + '\n';
    worker.process->write(password);
    wipe(password);
    worker.process->closeWriteChannel();
}

// What the line tells depends on the keys the summary holds, not on the command's name, so one
// function serves each kind of job. The label, path and outcome come first, the duration last.
QString summaryLine(const Worker& worker) {
    const QJsonObject& s = worker.summary;
    QString line = QStringLiteral("%1  %2  %3")
                       .arg(worker.label, worker.path,
                            s.isEmpty() ? QStringLiteral("interrupted")
                                        : s.value(QStringLiteral("outcome")).toString());
    // Without a summary there is no duration to show either.
    if (s.isEmpty()) return line;
    const int blocks = s.value(QStringLiteral("blocks")).toInt();
    // A set or a write --only that has read the device tells what it changes.
    if (s.contains(QStringLiteral("changes"))) {
        const int changes = static_cast<int>(s.value(QStringLiteral("changes")).toArray().size());
        const bool one = changes == 1;
        // The order of the cases matters: a dry run may succeed without writing, so it is asked
        // about before the exit code. Two changes read "2 settings to change" after a failure and
        // "2 settings changed" after a success.
        if (changes == 0) {
            line += trEnglish("trq61ctl", "  no change");
        } else if (s.value(QStringLiteral("dryRun")).toBool()) {
            line +=
                one ? trEnglish("trq61ctl", "  1 setting to change (dry run)")
                    : trEnglish("trq61ctl", "  %n settings to change (dry run)", nullptr, changes);
        } else if (worker.exitCode != 0) {
            line += one ? trEnglish("trq61ctl", "  1 setting to change")
                        : trEnglish("trq61ctl", "  %n settings to change", nullptr, changes);
        } else {
            line += one ? trEnglish("trq61ctl", "  1 setting changed")
                        : trEnglish("trq61ctl", "  %n settings changed", nullptr, changes);
        }
    }
    // A comparison tells whether the device holds the file.
    if (s.value(QStringLiteral("equal")).isBool()) {
        const int differ =
            static_cast<int>(s.value(QStringLiteral("differences")).toArray().size());
        line += differ == 0   ? trEnglish("trq61ctl", "  no setting differs")
                : differ == 1 ? trEnglish("trq61ctl", "  1 setting differs")
                              : trEnglish("trq61ctl", "  %n settings differ", nullptr, differ);
    }
    // A status tells the signal and the SIM, what an installer checks on site.
    if (s.value(QStringLiteral("signal")).isDouble()) {
        // A SIM value that is missing or is not text is shown as "?".
        line += trEnglish("trq61ctl", "  signal %1 of %2, SIM %3")
                    .arg(s.value(QStringLiteral("signal")).toInt())
                    .arg(s.value(QStringLiteral("signalMaximum")).toInt())
                    .arg(s.value(QStringLiteral("sim")).toString(QStringLiteral("?")));
    }
    // A write tells how far it came; a read, or a change that wrote nothing, has no more to say.
    if (s.contains(QStringLiteral("confirmedBlocks")) &&
        (blocks > 0 || !s.contains(QStringLiteral("changes")))) {
        line += trEnglish("trq61ctl", "  %1 of %2 blocks confirmed")
                    .arg(s.value(QStringLiteral("confirmedBlocks")).toInt())
                    .arg(blocks);
    }
    // Milliseconds become seconds with one decimal: 12340 gives "12.3 s".
    return line + QStringLiteral("  %1 s").arg(
                      s.value(QStringLiteral("durationMs")).toDouble() / 1000.0, 0, 'f', 1);
}

}  // namespace

int writeAll(const std::vector<device::PortInfo>& devices, const WriteAllJob& job) {
    QElapsedTimer clock;
    clock.start();
    InterruptScope interrupts({Interrupt::Break, Interrupt::Terminate, Interrupt::HangUp}, true);
    // Made at its full size at once: the handlers below keep references to its elements, which
    // would dangle if the vector grew.
    std::vector<Worker> workers(devices.size());
    // Declared after the workers and so destroyed before them. As the context of the connections
    // it takes the handlers with it, and none can run while the processes are being destroyed.
    QEventLoop loop;
    // Goes down once for each child, either when it finishes or when it fails to start; the one
    // that brings it to zero quits the loop.
    int running = static_cast<int>(devices.size());
    for (std::size_t n = 0; n < devices.size(); ++n) {
        Worker& worker = workers[n];
        worker.label = labelOf(devices[n]);
        worker.path = devices[n].systemPath;
        worker.serialNumber = devices[n].serialNumber;
        const QStringList target =
            devices[n].serialNumber.isEmpty()
                ? QStringList{QStringLiteral("--port"), devices[n].systemPath}
                : QStringList{QStringLiteral("--serial"), devices[n].serialNumber};
        start(worker, job, target);
        QObject::connect(worker.process.get(), &QProcess::readyReadStandardError, &loop,
                         [&worker] { forwardLines(worker, false); });
        QObject::connect(
            worker.process.get(), &QProcess::finished, &loop,
            [&worker, &running, &loop](int code, QProcess::ExitStatus status) {
                // Takes what is still unread on standard error, including a last line with no
                // newline.
                forwardLines(worker, true);
                worker.exitCode = status == QProcess::NormalExit ? code : -1;
                const QByteArray out = worker.process->readAllStandardOutput();
                // Output that is not one JSON object gives an empty object, which the rest of the
                // code takes as no summary.
                worker.summary = QJsonDocument::fromJson(out).object();
                // diff's object names its operands, not the device it read.
                if (!worker.summary.isEmpty() &&
                    !worker.summary.contains(QStringLiteral("device"))) {
                    worker.summary.insert(QStringLiteral("device"),
                                          QJsonObject{{QStringLiteral("path"), worker.path},
                                                      {QStringLiteral("serialNumber"),
                                                       worker.serialNumber.isEmpty()
                                                           ? QJsonValue(QJsonValue::Null)
                                                           : QJsonValue(worker.serialNumber)}});
                }
                // A write that an interrupt let finish ends by the signal, having
                // told its outcome.
                if (!worker.summary.isEmpty()) {
                    // The summary's code outranks that of the process: a child ended by a signal
                    // has just been given -1, but if its summary reports success it counts as
                    // succeeded.
                    worker.exitCode = worker.summary.value(QStringLiteral("exitCode")).toInt();
                }
                if (--running == 0) loop.quit();
            });
        QObject::connect(worker.process.get(), &QProcess::errorOccurred, &loop,
                         [&worker, &running, &loop](QProcess::ProcessError error) {
                             // Other errors, such as a crash, are followed by finished, which
                             // counts the child. Counting it here too would quit the loop while
                             // others still run.
                             if (error != QProcess::FailedToStart) return;
                             printError(trEnglish("trq61ctl", "%1: cannot start a write: %2")
                                            .arg(worker.label, worker.process->errorString()));
                             worker.exitCode = kExitUsage;
                             if (--running == 0) loop.quit();
                         });
    }
    int passedOn = 0;
    QTimer interruptPoll;
    QObject::connect(&interruptPoll, &QTimer::timeout, [&] {
        // Each interrupt is passed on once: if the count goes from 1 to 3 between two ticks, the
        // running children get two more.
        for (; passedOn < interrupts.count(); ++passedOn) {
            for (const Worker& worker : workers) {
                if (worker.process->state() != QProcess::NotRunning) {
                    interrupts.passOn(worker.process->processId());
                }
            }
        }
    });
    interruptPoll.start(kInterruptPollMs);
    // With no devices nothing would ever quit the loop, so it is not entered.
    if (running > 0) loop.exec();
    interruptPoll.stop();

    int exitCode = kExitSuccess;
    int succeeded = 0;
    QJsonArray summaries;
    // The first failure in the order of the devices gives the common exit code, and a later
    // kExitWriteUnfinished replaces it. When the code taken is below zero, it is reported as
    // kExitWriteUnfinished, since -1 is only a mark used in here.
    for (const Worker& worker : workers) {
        if (worker.exitCode == kExitSuccess) {
            ++succeeded;
        } else if (exitCode == kExitSuccess || worker.exitCode == kExitWriteUnfinished) {
            exitCode = worker.exitCode < 0 ? kExitWriteUnfinished : worker.exitCode;
        }
        // Each device has its entry, in the order given, even when its child left no summary.
        summaries.append(
            worker.summary.isEmpty()
                ? QJsonObject{{QStringLiteral("device"),
                               QJsonObject{{QStringLiteral("path"), worker.path}}},
                              {QStringLiteral("outcome"), QStringLiteral("interrupted")}}
                : worker.summary);
    }
    if (job.json) {
        // "written" is the number of children that succeeded, whatever the job was.
        printJson({{QStringLiteral("command"), job.title},
                   {QStringLiteral("devices"), summaries},
                   {QStringLiteral("written"), succeeded},
                   {QStringLiteral("durationMs"), clock.elapsed()},
                   {QStringLiteral("outcome"), outcomeName(exitCode, job.usageExitCode)},
                   {QStringLiteral("exitCode"), exitCode}});
    } else {
        QString text;
        for (const Worker& worker : workers) {
            text += summaryLine(worker) + u'\n';
            // The details are optional and need a summary to read, so they follow only the line of
            // a device that succeeded.
            if (job.details && worker.exitCode == kExitSuccess) text += job.details(worker.summary);
        }
        printOut(text + job.succeededLine.arg(succeeded).arg(workers.size()));
    }
    // Comes after the report, so that an interrupted run still tells what became of each device.
    if (interrupts.count() > 0) interrupts.endAsInterrupted();
    return exitCode;
}

}  // namespace trq::cli
