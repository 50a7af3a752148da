/*
 * Prints chosen settings of one device, or of each one plugged in. runGet turns the names into ids
 * before any link is opened; then --all goes to runAll, whose JSON summaries valueLines turns back
 * into text, and a single device is read through runTransfer. Both paths write a value with
 * writtenValue, so the text looks the same either way.
 */
#include <QJsonObject>

#include "cli/AllDevices.h"
#include "cli/Compare.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/JsonOutput.h"
#include "cli/LinkOptions.h"
#include "cli/OnlineCommands.h"
#include "cli/Session.h"
#include "cli/SettingChanges.h"
#include "config/ConfigFile.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

const QCommandLineOption& getAllOption() {
    static const QCommandLineOption option(
        QStringLiteral("all"),
        trEnglish("trq61ctl",
                  "Read every TRQ61-7N plugged in, all at once, and print a line for each "
                  "with its values below it (exit 0 when all were read)."));
    return option;
}

// "  NAME=VALUE" a line, in the order named, for the values of a get --json summary.
QString valueLines(const std::vector<settings::SettingId>& ids, const QJsonObject& values) {
    // A scratch store: each value from the JSON goes into it so that writtenValue can format it
    // just as it does for settings read from a device.
    settings::SettingsStore shown;
    QString text;
    for (const settings::SettingId id : ids) {
        const QString& name = settings::catalogue::name(id);
        const QJsonValue value = values.value(name);
        // The JSON type picks the setter: true or false sets a flag, a number sets a number, and
        // anything else is taken as text.
        if (value.isBool()) {
            shown.setFlag(id, value.toBool());
        } else if (value.isDouble()) {
            shown.setNumber(id, value.toInteger());
        } else {
            shown.setText(id, value.toString());
        }
        text += QStringLiteral("  ") + name + u'=' + config::writtenValue(shown, id) + u'\n';
    }
    return text;
}

// get's own key before the device is read.
QJsonObject unreadValues() { return {{QStringLiteral("values"), QJsonValue::Null}}; }

int runGet(const Platform& platform, const QStringList& names, const QCommandLineParser& options) {
    const auto named = namedSettings(names);
    if (const auto* problem = std::get_if<QString>(&named)) {
        printError(*problem);
        return kExitUsage;
    }
    const auto& ids = std::get<std::vector<settings::SettingId>>(named);
    if (options.isSet(getAllOption())) {
        // The arguments passed on hold get and the names without --all, so each one is a plain get
        // of a single device.
        return runAll(platform, QStringList{QStringLiteral("get")} + names,
                      QStringLiteral("get --all"), trEnglish("trq61ctl", "%1 of %2 TRQ61-7N read."),
                      options, [ids](const QJsonObject& summary) {
                          return valueLines(ids,
                                            summary.value(QStringLiteral("values")).toObject());
                      });
    }
    const bool json = options.isSet(jsonOption());
    // The summary starts with values as null. If the read fails, the lambda leaves before
    // replacing it, so the summary still has the key.
    return runTransfer(
        platform, unreachedTransfer(QStringLiteral("get"), false, unreadValues()), options,
        [&](Session& session, TransferSummary& summary) {
            if (const int code = readEveryBlock(session, &summary.blocks); code != kExitSuccess) {
                return code;
            }
            QJsonObject values;
            QString text;
            for (const settings::SettingId id : ids) {
                const QString& name = settings::catalogue::name(id);
                values.insert(name, valueJson(settings::valueOf(session.settings(), id)));
                text += name + u'=' + config::writtenValue(session.settings(), id) + u'\n';
            }
            summary.more = {{QStringLiteral("values"), values}};
            // Reached only after the read succeeded, so a failed read prints no values. With
            // --json they stand in the summary instead.
            if (!json) printOut(text);
            // The braces make this an int: the other return gives an int, and a lambda without a
            // declared return type needs both alike.
            return int{kExitSuccess};
        });
}

}  // namespace

Command getCommand(const Platform& platform) {
    return {
        QStringLiteral("get"),
        trEnglish("trq61ctl", "Read the device and print the named settings as NAME=VALUE lines."),
        {{QStringLiteral("NAME"),
          trEnglish("trq61ctl",
                    "A setting's name, as PN7, CAIN3_17, SMS_IN1_2, Time_O_1, "
                    "CSpinEditAutoDay or EditPassword."),
          true}},
        linkOptions({getAllOption()}),
        onPlatform(platform, runGet),
        kExitUsage,
        [](const QString& title) { return unreachedTransferJson(title, false, unreadValues()); }};
}

}  // namespace trq::cli
