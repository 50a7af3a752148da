
#include <QCoreApplication>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Interrupts.h"
#include "cli/JsonOutput.h"
#include "cli/LinkOptions.h"
#include "cli/OnlineCommands.h"
#include "cli/Session.h"
#include "cli/SignalSummary.h"
#include "device/SignalHistory.h"
#include "device/StatusFrame.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

using Step = Session::Step;

constexpr int kStatusIntervalMs = 2000;

// The diagnostics, worded like the window's diagnostics tab.
void printStatus(const device::Frame& frame) {
    const device::StatusView view = device::decodeStatusFrame(frame);
    QString text =
        QCoreApplication::translate("StatusLines", "Systémový dátum a čas: %1").arg(view.dateTime) +
        u'\n';
    text += QCoreApplication::translate("StatusLines", "Napájanie: %1%2")
                .arg(view.voltage,
                     view.voltage == QLatin1String("USB") ? QString() : QStringLiteral(" V")) +
            u'\n';
    text += QCoreApplication::translate("StatusLines", "Signál: %1 z %2")
                .arg(view.signal)
                .arg(device::kSignalMaximum) +
            u'\n';
    text += QStringLiteral("SIM: %1\n").arg(view.simText.value_or(QStringLiteral("?")));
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

int pollStatus(Session& session, const QCommandLineParser& options) {
    if (const int code = session.connect(); code != kExitSuccess) return code;
    const auto show = [&] {
        if (!options.isSet(jsonOption())) return printStatus(session.ui().statusFrame());
        printJson(statusJson(session.deviceName(),
                             device::decodeStatusFrame(session.ui().statusFrame())));
    };
    if (!options.isSet(QStringLiteral("watch"))) {
        if (session.tick() != Step::StatusShown) return session.linkLost();
        show();
        return int{kExitSuccess};
    }
    // The signal so far, after each status and, for --json, once the watch ends.
    device::SignalHistory history;
    const auto summarise = [&](int exitCode) {
        if (options.isSet(jsonOption())) printJson(signalSummaryJson(history));
        return exitCode;
    };
    const InterruptScope interrupts({Interrupt::Break, Interrupt::Terminate}, true);
    do {
        if (session.tick() != Step::StatusShown) return summarise(session.linkLost());
        show();
        history.add(device::sampleOf(device::decodeStatusFrame(session.ui().statusFrame()),
                                     session.clock().nowMs()));
        if (!options.isSet(jsonOption())) printOut(signalSummaryLine(history) + u'\n');
        session.clock().sleepMs(kStatusIntervalMs);
    } while (interrupts.count() == 0);
    return summarise(kExitSuccess);
}

int runStatus(const Platform& platform, const QStringList&, const QCommandLineParser& options) {
    return withSession(platform, options, [&options](Session& session) {
        const int code = pollStatus(session, options);
        // The device it failed on, which the command's own end cannot name.
        if (code != kExitSuccess && options.isSet(jsonOption())) {
            printJson(statusFailureJson(session.deviceName(), code));
        }
        return code;
    });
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
            linkOptions({watch}),
            onPlatform(platform, runStatus),
            kExitUsage,
            [](const QString&) { return statusFailureJson({}, kExitUsage); }};
}

}  // namespace trq::cli
