/*
 * Changes named settings on the device and leaves the others as they are. All arguments are parsed
 * first, and one bad argument ends the run before a device is touched. The work then goes either
 * to runAll, for every device plugged in, or to runUpdate, which is given a callback that puts the
 * parsed values into the settings.
 */
#include "cli/AllDevices.h"
#include "cli/Console.h"
#include "cli/DeviceUpdate.h"
#include "cli/ExitCodes.h"
#include "cli/JsonOutput.h"
#include "cli/LinkOptions.h"
#include "cli/OnlineCommands.h"
#include "cli/SettingChanges.h"
#include "settings/SettingsStore.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

const QCommandLineOption& changeAllOption() {
    static const QCommandLineOption option(
        QStringLiteral("all"),
        trEnglish("trq61ctl",
                  "Change every TRQ61-7N plugged in, all at once, each on top of its own "
                  "settings, and end with a line for each (exit 0 when all succeeded)."));
    return option;
}

int runSet(const Platform& platform, const QStringList& arguments,
           const QCommandLineParser& options) {
    // Every value is judged before the device is touched.
    auto parsed = parseAssignments(arguments);
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        printError(*problem);
        return kExitUsage;
    }
    // Checked after parsing, so a wrong value is reported once, not by each device. The arguments
    // are passed on as typed, and the warnings below are left out on this path.
    if (options.isSet(changeAllOption())) {
        return runAll(platform, QStringList{QStringLiteral("set")} + arguments,
                      QStringLiteral("set --all"), trEnglish("trq61ctl", "%1 of %2 TRQ61-7N done."),
                      options);
    }
    // The get cannot fail, as the other alternative has already returned above.
    const auto assignments = std::get<std::vector<Assignment>>(std::move(parsed));
    for (const Assignment& assignment : assignments) {
        if (!assignment.warning.isEmpty()) printError(assignment.warning);
    }
    // No setting occurs twice in the list, so the order of the assignments does not matter. The
    // dry-run option is not looked at here; it travels on inside `options`.
    return runUpdate(platform, QStringLiteral("set"), options, [&](settings::Settings& settings) {
        for (const Assignment& assignment : assignments) {
            settings::setValue(settings, assignment.id, assignment.value);
        }
    });
}

}  // namespace

Command setCommand(const Platform& platform) {
    return {
        QStringLiteral("set"),
        trEnglish("trq61ctl",
                  "Change the named settings on the device and keep all others: read, "
                  "change, write back when anything changes."),
        {{QStringLiteral("NAME=VALUE"),
          trEnglish("trq61ctl",
                    "The value spelt as in a configuration file (as get prints it): 1 or "
                    "0 for a permission, a number within the field's range, any text of "
                    "code page 1250 (a warning tells what the field's keys refuse)."),
          true}},
        linkOptions({changeAllOption(), dryRunOption()}),
        onPlatform(platform, runSet),
        kExitUsage,
        [](const QString& title) { return unreachedTransferJson(title, true, unreadChanges()); }};
}

}  // namespace trq::cli
