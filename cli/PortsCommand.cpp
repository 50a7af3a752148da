/*
 * Lists the serial ports as text lines or as one JSON object, and makes the exit code tell whether
 * a TRQ61-7N is among them. portsCommand binds runPorts to the platform, whose port list is all
 * the run takes from it; no link is opened.
 */
#include <QJsonArray>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/JsonOutput.h"
#include "cli/LinkOptions.h"
#include "cli/OnlineCommands.h"
#include "device/PortDiscovery.h"
#include "device/Protocol.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

int runPorts(const Platform& platform, const QStringList&, const QCommandLineParser& options) {
    const std::vector<device::PortInfo> list = platform.ports.ports();
    const bool json = options.isSet(jsonOption());
    QJsonArray ports;
    // With --json an empty list needs no words: it shows as an empty "ports" array.
    if (list.empty() && !json) printOut(trEnglish("trq61ctl", "No serial ports.\n"));
    bool found = false;
    for (const device::PortInfo& port : list) {
        // The whole description must match, case included; other ports are listed but do not count
        // as found.
        const bool isDevice = port.description == QLatin1String(device::kUsbDescription);
        found = found || isDevice;
        // An access problem is shown beside the port but leaves `found` alone: a device that is
        // plugged in but not accessible still gives kExitSuccess.
        const std::optional<QString> problem = device::portAccessProblem(port, isDevice);
        const bool accessible = !problem;
        if (json) {
            ports.append(portJson(port, isDevice, accessible));
            continue;
        }
        printOut(listedPort(port, isDevice) + u'\n');
        if (problem) printOut(QStringLiteral("  ") + *problem + u'\n');
    }
    // Told with --json too: it goes to standard error, so standard output still holds just the
    // object.
    if (!found) {
        QString told =
            trEnglish("trq61ctl", "No serial port with the USB description \"TRQ61-7N\".");
        if (const QString advice = device::noPortAdvice(); !advice.isEmpty()) told += u' ' + advice;
        printError(told);
    }
    const int code = found ? kExitSuccess : kExitNoAnswer;
    if (json) {
        QJsonObject told = outcomeJson(QStringLiteral("ports"), code);
        told.insert(QStringLiteral("ports"), ports);
        printJson(told);
    }
    return code;
}

}  // namespace

Command portsCommand(const Platform& platform) {
    return {
        QStringLiteral("ports"),
        trEnglish("trq61ctl", "List the serial ports and mark the TRQ61-7N (exit 3 when none)."),
        {},
        {jsonOption()},
        onPlatform(platform, runPorts),
        kExitUsage,
        [](const QString&) {
            // Null, unlike the empty array of a run that looked and found no ports.
            return QJsonObject{{QStringLiteral("ports"), QJsonValue::Null}};
        }};
}

}  // namespace trq::cli
