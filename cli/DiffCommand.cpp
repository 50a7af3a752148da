/*
 * Compares two sets of settings and lists where they differ. runDiff sends --all to diffAll, which
 * checks the file once and then leaves the devices to runAll; otherwise compare loads the file
 * operands, reads the device if an operand names it, and hands both sets to tellDifferences for
 * printing. Files are loaded before a session opens, so a bad file ends the command without
 * touching the device. Exit code 1 can mean a usage error or a difference, so a flag set just
 * before the comparison tells the two apart.
 */
#include <QJsonArray>

#include "cli/AllDevices.h"
#include "cli/Compare.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "cli/JsonOutput.h"
#include "cli/LinkOptions.h"
#include "cli/OnlineCommands.h"
#include "cli/Session.h"
#include "settings/SettingsStore.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

// The operand of diff that names the device rather than a file (a file of that name is ./device).
const QString kDeviceOperand = QStringLiteral("device");

const QCommandLineOption& allOption() {
    static const QCommandLineOption option(
        QStringLiteral("all"),
        trEnglish("trq61ctl",
                  "Compare every TRQ61-7N plugged in with A, all at once, a line for each "
                  "(exit 0 when every one holds it); B is left out."));
    return option;
}

// Each device against one file, each by a diff of its own, as write --all writes them.
int diffAll(const Platform& platform, const QString& file, const QCommandLineParser& options) {
    // Each worker reads the file itself, and standard input can be read just once, so it cannot
    // serve several. The code returned is already 9, since runDiff passes this result on without
    // the conversion it makes for compare.
    if (file == kDeviceOperand || file == kStandardStream) {
        printError(trEnglish("trq61ctl",
                             "diff --all compares the devices with a file or an image, not "
                             "with \"%1\".")
                       .arg(file));
        return kExitDiffUsage;
    }
    // Each worker reads the file itself: it must be sound before any device is touched.
    settings::SettingsStore checked;
    if (const int code = loadConfigurationOrImage(file, checked); code != kExitSuccess) {
        return code;
    }
    // The file stands first and the device second, so in a worker's result "first" is the file's
    // value and "second" the device's.
    return runAll(platform, {QStringLiteral("diff"), file, kDeviceOperand},
                  QStringLiteral("diff --all"),
                  trEnglish("trq61ctl", "%1 of %2 TRQ61-7N hold what the file holds."), options, {},
                  kExitDiffUsage);
}

int tellDifferences(const QStringList& operands, settings::Settings& first,
                    settings::Settings& second, bool json) {
    const std::vector<Difference> found = differences(first, second);
    if (json) {
        QJsonArray list;
        for (const Difference& difference : found) {
            list.append(QJsonObject{{QStringLiteral("name"), difference.name},
                                    {QStringLiteral("first"), firstJson(difference)},
                                    {QStringLiteral("second"), secondJson(difference)}});
        }
        // Passing 9 as the usage code makes outcomeName read code 1 as "differ"; with another
        // usage code it would be "usage".
        QJsonObject told = outcomeJson(QStringLiteral("diff"),
                                       found.empty() ? kExitSuccess : kExitDiffers, kExitDiffUsage);
        told.insert(QStringLiteral("first"), operands[0]);
        told.insert(QStringLiteral("second"), operands[1]);
        told.insert(QStringLiteral("equal"), found.empty());
        told.insert(QStringLiteral("differences"), list);
        printJson(told);
    } else if (found.empty()) {
        printOut(trEnglish("trq61ctl", "No setting differs."));
    } else {
        QString text;
        for (const Difference& difference : found) {
            text += difference.name + QStringLiteral("  ") +
                    valuesText(difference, QStringLiteral("  ")) + u'\n';
        }
        const int count = static_cast<int>(found.size());
        printOut(text + (count == 1
                             ? trEnglish("trq61ctl", "1 setting differs.")
                             : trEnglish("trq61ctl", "%n settings differ.", nullptr, count)));
    }
    return found.empty() ? kExitSuccess : kExitDiffers;
}

// The exit code of tellDifferences, or of what kept the comparison from being made.
int compare(const Platform& platform, const QStringList& operands,
            const QCommandLineParser& options, bool& compared) {
    // One device or one standard input cannot give two sources. A file named twice passes this
    // check. The 1 returned here becomes 9 in runDiff, as compared is still false.
    if (operands.count(kDeviceOperand) > 1 || operands.count(kStandardStream) > 1) {
        printError(trEnglish("trq61ctl", "diff compares two different sources."));
        return kExitUsage;
    }
    const bool json = options.isSet(jsonOption());
    settings::SettingsStore files[2];
    for (int n = 0; n < 2; ++n) {
        if (operands[n] == kDeviceOperand) continue;
        if (const int code = loadConfigurationOrImage(operands[n], files[n]);
            code != kExitSuccess) {
            return code;
        }
    }
    // The index is -1 when both operands are files, and then no session is opened. Otherwise 0 or
    // 1 tells which side the device stands on.
    const qsizetype device = operands.indexOf(kDeviceOperand);
    if (device < 0) {
        compared = true;
        return tellDifferences(operands, files[0], files[1], json);
    }
    return withSession(platform, options, [&](Session& session) {
        if (const int code = readDevice(session); code != kExitSuccess) return code;
        // Set only once the device was read: a 1 from opening the session or from reading still
        // counts as a usage error, while a 1 from tellDifferences means that something differs.
        compared = true;
        return device == 0 ? tellDifferences(operands, session.settings(), files[1], json)
                           : tellDifferences(operands, files[0], session.settings(), json);
    });
}

int runDiff(const Platform& platform, const QStringList& operands,
            const QCommandLineParser& options) {
    // Must come before compare, which indexes two operands, while --all uses only the first.
    if (options.isSet(allOption())) return diffAll(platform, operands[0], options);
    bool compared = false;
    const int code = compare(platform, operands, options, compared);
    // A difference gives 1 with compared true and stays 1; a usage error gives 1 with compared
    // false and becomes 9. Other codes, such as 3 for no answer, pass unchanged.
    return code == kExitUsage && !compared ? kExitDiffUsage : code;
}

}  // namespace

Command diffCommand(const Platform& platform) {
    return {QStringLiteral("diff"),
            trEnglish("trq61ctl",
                      "List the settings that differ between two configurations (exit 1 when "
                      "any does, 9 for a usage error)."),
            {{QStringLiteral("A"),
              trEnglish("trq61ctl",
                        "A configuration file, a memory image, or \"device\" for the device.")},
             {QStringLiteral("B"), trEnglish("trq61ctl", "The same, to compare with A."), false,
              QStringLiteral("all")}},
            linkOptions({allOption()}),
            onPlatform(platform, runDiff),
            kExitDiffUsage,
            [](const QString& title) {
                // The keys for a diff that ended before comparing: the list form when the title
                // ends in --all, else the four keys tellDifferences adds, set to null.
                if (title.endsWith(QStringLiteral(" --all"))) return unreachedAllJson();
                QJsonObject unknown;
                for (const char* key : {"first", "second", "equal", "differences"}) {
                    unknown.insert(QString::fromLatin1(key), QJsonValue::Null);
                }
                return unknown;
            }};
}

}  // namespace trq::cli
