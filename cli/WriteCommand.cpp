#include "cli/AllDevices.h"
#include "cli/Console.h"
#include "cli/DeviceUpdate.h"
#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "cli/JsonOutput.h"
#include "cli/LinkOptions.h"
#include "cli/OnlineCommands.h"
#include "cli/Session.h"
#include "config/ConfigFile.h"
#include "transfer/WriteFrames.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

// Built at the first call and kept, so that the command's declaration and the checks in runWrite
// use the same option.
const QCommandLineOption& allOption() {
    static const QCommandLineOption option(
        QStringLiteral("all"),
        trEnglish("trq61ctl",
                  "Write every TRQ61-7N plugged in, all at once, and end with a line for "
                  "each (exit 0 when all were written)."));
    return option;
}

const QCommandLineOption& onlyOption() {
    static const QCommandLineOption option(
        QStringLiteral("only"),
        trEnglish("trq61ctl",
                  "Change only the settings whose keys the file holds: read the device, "
                  "apply the file on top, and write when anything changes."));
    return option;
}

// Each worker reads the file itself: it must be one, and sound, before any device is touched.
std::optional<int> fileProblemForAll(const QString& configuration) {
    // Each worker's standard input carries the password, and one stream could not be read by
    // several processes anyway.
    if (configuration == kStandardStream) {
        printError(trEnglish("trq61ctl",
                             "--all needs the configuration in a file, not on standard input."));
        return kExitUsage;
    }
    // The content is dropped here, as only its soundness counts.
    if (!readConfigurationFile(configuration)) return kExitBadInput;
    return std::nullopt;
}

int runWrite(const Platform& platform, const QStringList& arguments,
             const QCommandLineParser& options) {
    if (arguments[0] == kStandardStream && options.value(passwordFileOption()) == kStandardStream) {
        printError(trEnglish("trq61ctl",
                             "Standard input cannot be both the configuration and the "
                             "password file."));
        return kExitUsage;
    }
    const bool only = options.isSet(onlyOption());
    if (options.isSet(dryRunOption()) && !only) {
        printError(trEnglish("trq61ctl",
                             "--dry-run goes with --only: a whole write does not read the "
                             "device first."));
        return kExitUsage;
    }
    if (options.isSet(allOption())) {
        if (const auto problem = fileProblemForAll(arguments[0])) return *problem;
        const QStringList command =
            only ? QStringList{QStringLiteral("write"), QStringLiteral("--only"), arguments[0]}
                 : QStringList{QStringLiteral("write"), arguments[0]};
        return runAll(platform, command,
                      only ? QStringLiteral("write --only --all") : QStringLiteral("write --all"),
                      only ? trEnglish("trq61ctl", "%1 of %2 TRQ61-7N done.")
                           : trEnglish("trq61ctl", "%1 of %2 TRQ61-7N written."),
                      options);
    }
    if (only) {
        // The file is checked before the device is touched.
        const auto file = readConfigurationFile(arguments[0]);
        if (!file) return kExitBadInput;
        // A misspelt key changes nothing: in a file of a few keys that is a mistake to tell.
        for (const QString& key : config::keysOfNoSetting(file->file)) {
            printError(trEnglish("trq61ctl",
                                 "Warning: %1: %2 is no key of a setting: it changes "
                                 "nothing.")
                           .arg(arguments[0], key));
        }
        return runUpdate(platform, QStringLiteral("write --only"), options,
                         [&](settings::Settings& settings) {
                             applyConfigurationFile(*file, settings, config::Missing::KeepsValue);
                         });
    }
    return runTransfer(platform, unreachedTransfer(QStringLiteral("write"), true), options,
                       [&arguments](Session& session, TransferSummary& summary) {
                           if (const int code = loadConfiguration(arguments[0], session.settings());
                               code != kExitSuccess) {
                               return code;
                           }
                           if (const int code = session.connect(); code != kExitSuccess)
                               return code;
                           summary.blocks = transfer::kWriteFrameCount;
                           const int code = session.write();
                           summary.confirmedBlocks = session.guard().confirmedBlocks();
                           return code;
                       });
}

}  // namespace

Command writeCommand(const Platform& platform) {
    return {
        QStringLiteral("write"),
        trEnglish("trq61ctl", "Write a configuration file to the device."),
        {{QStringLiteral("IN.cfg"),
          trEnglish("trq61ctl", "The configuration to write; with --only it may hold some keys.")}},
        linkOptions({allOption(), onlyOption(), dryRunOption()}),
        onPlatform(platform, runWrite),
        kExitUsage,
        [](const QString& title) {
            return unreachedTransferJson(
                title, true,
                title.startsWith(QStringLiteral("write --only")) ? unreadChanges() : QJsonObject());
        }};
}

}  // namespace trq::cli
