/*
 * Runs one command on the devices found plugged in by their USB description, with a single
 * password for them all. Options that cannot go with that are refused first, then the ports are
 * searched, and only then is the password read, so nobody is asked for it when no device is there.
 * What the caller gave and the report options go into one WriteAllJob; writeAll carries it out,
 * and its result is the exit code.
 */
#include "cli/AllDevices.h"

#include "cli/Console.h"
#include "cli/DeviceUpdate.h"
#include "cli/ExitCodes.h"
#include "cli/LanguageChoice.h"
#include "cli/LinkOptions.h"
#include "cli/PasswordInput.h"
#include "cli/Secret.h"
#include "cli/WriteAll.h"
#include "device/PortDiscovery.h"
#include "device/Protocol.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

int runAll(const Platform& platform, const QStringList& command, const QString& title,
           const QString& succeededLine, const QCommandLineParser& options,
           std::function<QString(const QJsonObject&)> details, int usageExitCode) {
    // Each of these names a single port, device or trace file; with --serial set, the message ends
    // in "--serial" and nothing has been opened yet.
    for (const QCommandLineOption& named : {portOption(), serialOption(), traceOption()}) {
        if (options.isSet(named)) {
            printError(
                trEnglish("trq61ctl", "--all names every TRQ61-7N plugged in: it takes no --%1.")
                    .arg(named.names().front()));
            return usageExitCode;
        }
    }
    // Only the validity of the wait counts here; its text is passed on unparsed in the job's
    // options below.
    if (const std::optional<int> wait = waitSeconds(options); !wait) return usageExitCode;
    if (options.isSet(quietOption()) && options.isSet(verboseOption())) {
        printError(trEnglish("trq61ctl", "--quiet and --verbose contradict each other: give one."));
        return usageExitCode;
    }
    const std::vector<device::PortInfo> ports = platform.ports.ports();
    const std::vector<device::PortInfo> devices =
        device::findByDescription(ports, QString::fromLatin1(device::kUsbDescription));
    if (devices.empty()) {
        printError(trEnglish("trq61ctl",
                             "No serial port with the USB description \"TRQ61-7N\" is "
                             "connected."));
        return kExitNoAnswer;
    }
    const bool fromFile = options.isSet(passwordFileOption());
    std::optional<QString> password =
        fromFile ? passwordFromFile(options.value(passwordFileOption())) : passwordFromTerminal();
    // An unusable password file counts as bad input, a password not had from the terminal as wrong
    // usage.
    if (!password) return fromFile ? kExitBadInput : usageExitCode;
    WriteAllJob job{command,
                    title,
                    succeededLine,
                    *password,
                    {QStringLiteral("--wait"), options.value(waitOption())},
                    options.isSet(jsonOption())};
    wipe(*password);
    if (options.isSet(quietOption())) job.options << QStringLiteral("--quiet");
    if (options.isSet(verboseOption())) job.options << QStringLiteral("--verbose");
    // The report words each sends, and the language of its messages.
    if (options.isSet(languageOption())) {
        job.options << QStringLiteral("--lang") << options.value(languageOption());
    }
    // get takes no --dry-run, and the parser warns when asked for an option it lacks.
    if (options.optionNames().contains(dryRunOption().names().constFirst())) {
        // optionNames() holds just the options found on the command line, so an option the parser
        // was never given is simply absent.
        job.options << QStringLiteral("--dry-run");
    }
    job.details = std::move(details);
    job.usageExitCode = usageExitCode;
    const int code = writeAll(devices, job);
    // The job carries the password until writeAll returns, so this wipe cannot come earlier.
    wipe(job.password);
    return code;
}

}  // namespace trq::cli
