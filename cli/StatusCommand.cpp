
/*
 * Runs the status command: it connects to a device, polls it and prints each status frame as text
 * or JSON, once or, with --watch, until an interrupt. runStatus owns the signal history and hands
 * it to pollStatus, which works inside the session and adds a sample for each poll of a watch. An
 * interrupted watch prints its summary and ends inside pollStatus, while a failure returns to
 * runStatus, which prints the failure and the summary once the session call is over. With --all
 * the work goes to runAll instead. statusCommand joins these to the options and to the JSON for
 * usage errors.
 */
#include <QCoreApplication>

#include "cli/AllDevices.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Interrupts.h"
#include "cli/JsonOutput.h"
#include "cli/LinkOptions.h"
#include "cli/OnlineCommands.h"
#include "cli/Session.h"
#include "cli/SignalSummary.h"
#include "device/StatusFrame.h"
#include "diagnostics/SignalHistory.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

using Step = Session::Step;

// As often as the window's diagnostics are refreshed.
constexpr int kStatusIntervalMs = connection::kTickMs;

// The diagnostics, worded like the window's diagnostics tab.
void printStatus(const device::Frame& frame) {
    // The whole report is gathered in one string and printed by a single call at the end.
    const device::StatusView view = device::decodeStatusFrame(frame);
    QString text =
        QCoreApplication::translate("StatusLines", "Systémový dátum a čas: %1").arg(view.dateTime) +
        u'\n';
    // The voltage is text and may be the word USB, which takes no unit: "12.1" is shown as "12.1
    // V", "USB" as it is.
    text += QCoreApplication::translate("StatusLines", "Napájanie: %1%2")
                .arg(view.voltage,
                     view.voltage == QLatin1String("USB") ? QString() : QStringLiteral(" V")) +
            u'\n';
    text += QCoreApplication::translate("StatusLines", "Signál: %1 z %2")
                .arg(view.signal)
                .arg(device::kSignalMaximum) +
            u'\n';
    text += QStringLiteral("SIM: %1\n").arg(view.simText.value_or(QStringLiteral("?")));
    // The view counts inputs from 0 and the printed lines count from 1, so inputClosed[0] is input
    // 1. The outputs below follow the same rule.
    for (int n = 0; n < device::kStatusInputs; ++n) {
        text += QCoreApplication::translate("StatusLines", "Vstup %1: %2")
                    .arg(n + 1)
                    .arg(view.inputClosed[n]
                             ? QCoreApplication::translate("StatusLines", "Zopnutý")
                             : QCoreApplication::translate("StatusLines", "Rozopnutý")) +
                u'\n';
    }
    for (int k = 0; k < device::kStatusOutputs; ++k) {
        text += QCoreApplication::translate("StatusLines", "Výstup %1: %2")
                    .arg(k + 1)
                    .arg(view.outputOn[k] ? QCoreApplication::translate("StatusLines", "Zapnutý")
                                          : QCoreApplication::translate("StatusLines", "Vypnutý")) +
                u'\n';
    }
    printOut(text);
}

// A watch's JSON ends with the signal so far, after the object of the failure that ended it
// (the command line's own usage errors end so in Command's unknownJsonEnd).
void tellSignalSummary(const QCommandLineParser& options,
                       const diagnostics::SignalHistory& history) {
    if (options.isSet(jsonOption()) && options.isSet(QStringLiteral("watch"))) {
        printJson(signalSummaryJson(history));
    }
}

// Returns the exit code of the session. The history is filled only by a watch; a single poll
// leaves it as it came.
int pollStatus(Session& session, const QCommandLineParser& options,
               diagnostics::SignalHistory& history) {
    if (const int code = session.connect(); code != kExitSuccess) return code;
    // Reads the frame that the session holds at the moment, so it is called only after a tick has
    // returned StatusShown.
    const auto show = [&] {
        if (!options.isSet(jsonOption())) return printStatus(session.ui().statusFrame());
        printJson(statusJson(session.deviceName(),
                             device::decodeStatusFrame(session.ui().statusFrame())));
    };
    if (!options.isSet(QStringLiteral("watch"))) {
        // Any step other than StatusShown counts as a lost link, and linkLost gives the exit code.
        if (session.tick() != Step::StatusShown) return session.linkLost();
        show();
        return int{kExitSuccess};
    }
    // Set up only once the device is connected, and for the watch alone. The count is looked at in
    // the loop's condition, so a round that has begun shows its status before an interrupt ends
    // the watch.
    InterruptScope interrupts({Interrupt::Break, Interrupt::Terminate}, true);
    do {
        if (session.tick() != Step::StatusShown) return session.linkLost();
        show();
        // Added before the summary line is made, so that the line takes in the poll just shown.
        // With --json the samples only gather here until the end.
        history.add(diagnostics::sampleOf(device::decodeStatusFrame(session.ui().statusFrame()),
                                          session.clock().nowMs()));
        if (!options.isSet(jsonOption())) printOut(signalSummaryLine(history) + u'\n');
        session.clock().sleepMs(kStatusIntervalMs);
    } while (interrupts.count() == 0);
    // Stopped as the user asked: the summary, then the end that signal gives every command, so
    // that a script around the watch stops too.
    tellSignalSummary(options, history);
    session.platform().endInterrupted(interrupts);
    // By the shell's convention, 128 plus the signal's number: signal 2 gives 130.
    return 128 + interrupts.firstSignal();  // for a stand-in that returns
}

// Built at the first call and shared from then on, so that the command's option list and the
// checks in runStatus use one definition.
const QCommandLineOption& statusAllOption() {
    static const QCommandLineOption option(
        QStringLiteral("all"),
        trEnglish("trq61ctl",
                  "Poll every TRQ61-7N plugged in, all at once, and end with a line for each "
                  "(exit 0 when all answered)."));
    return option;
}

int runStatus(const Platform& platform, const QStringList&, const QCommandLineParser& options) {
    // The clash with --watch is refused before any device is polled.
    if (options.isSet(statusAllOption())) {
        if (options.isSet(QStringLiteral("watch"))) {
            printError(trEnglish("trq61ctl", "--all polls each device once: it takes no --watch."));
            return kExitUsage;
        }
        return runAll(platform, {QStringLiteral("status")}, QStringLiteral("status --all"),
                      trEnglish("trq61ctl", "%1 of %2 TRQ61-7N answered."), options);
    }
    // Both outlive the session, because the JSON after withSession still needs them. If the
    // session function never runs, the history is empty and the device name is as first made.
    diagnostics::SignalHistory history;
    DeviceName device;
    const int code = withSession(platform, options, [&](Session& session) {
        const int result = pollStatus(session, options, history);
        // Taken after a failed poll too, so that the failure object can name the device.
        device = session.deviceName();
        return result;
    });
    if (code != kExitSuccess && options.isSet(jsonOption())) {
        printJson(statusFailureJson(device, code));
    }
    // A JSON watch that failed before its first sample still gets its last object, with
    // signalSummary null.
    tellSignalSummary(options, history);
    return code;
}

}  // namespace

Command statusCommand(const Platform& platform) {
    const QCommandLineOption watch(
        QStringLiteral("watch"), trEnglish("trq61ctl",
                                           "Poll every 2 s until interrupted; after each poll the "
                                           "minimum, maximum and mean signal so far and its "
                                           "trend (with --json: once, at the end)."));
    return {QStringLiteral("status"),
            trEnglish("trq61ctl", "Connect, log in and show the device's diagnostics."),
            {},
            linkOptions({watch, statusAllOption()}),
            onPlatform(platform, runStatus),
            kExitUsage,
            [](const QString& title) {
                // The title alone tells the two shapes apart: "status --all" gets the object for
                // all devices, "status" the failure of one device with no name.
                return title.endsWith(QStringLiteral(" --all")) ? unreachedAllJson()
                                                                : statusFailureJson({}, kExitUsage);
            },
            [](const QStringList& arguments) -> std::optional<QJsonObject> {
                // Without --watch there is no object to add at the end. With it, an empty history
                // gives {"signalSummary": null}, as no poll has been made.
                if (!arguments.contains(QStringLiteral("--watch"))) return std::nullopt;
                return signalSummaryJson(diagnostics::SignalHistory{});
            }};
}

}  // namespace trq::cli
