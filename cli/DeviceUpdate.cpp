/*
 * Changes settings on a device by reading all of it, applying the caller's change and writing
 * everything back. The settings before and after are compared, and the write happens only if they
 * differ and no dry run was asked for. The summary is filled along the way, so that an early end
 * can still tell how far it came.
 */
#include "cli/DeviceUpdate.h"

#include "cli/Compare.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/JsonOutput.h"
#include "cli/LanguageChoice.h"
#include "cli/LinkOptions.h"
#include "cli/Session.h"
#include "cli/SettingChanges.h"
#include "settings/SettingsStore.h"
#include "transfer/WriteFrames.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

const QCommandLineOption& dryRunOption() {
    static const QCommandLineOption option(
        QStringLiteral("dry-run"),
        trEnglish("trq61ctl",
                  "Read the device and show what would change; write nothing (write: "
                  "with --only)."));
    return option;
}

// Null, not an empty list or false: before the device is read, it is unknown whether anything
// would change.
QJsonObject unreadChanges() {
    return {{QStringLiteral("changes"), QJsonValue::Null},
            {QStringLiteral("dryRun"), QJsonValue::Null}};
}

// A command that uses this must define the dry-run and JSON options, because QCommandLineParser
// answers for an undefined option with a warning and false.
int runUpdate(const Platform& platform, const QString& command, const QCommandLineParser& options,
              const std::function<void(settings::Settings&)>& change) {
    const bool dryRun = options.isSet(dryRunOption());
    const bool json = options.isSet(jsonOption());
    return runTransfer(
        platform, unreachedTransfer(command, true, unreadChanges()), options,
        [&](Session& session, TransferSummary& summary) {
            int readBlocks = 0;
            // Only the named settings change: every other byte goes back as the device sent it,
            // the report words too, unless --lang chooses them.
            transfer::KeptBytes kept{{}, options.isSet(languageOption())};
            if (const int code = readEveryBlock(session, &readBlocks, &kept.image);
                code != kExitSuccess) {
                return code;
            }
            // Taken before the change, as the state to compare with.
            settings::SettingsStore read = session.settings();
            change(session.settings());
            const std::vector<Difference> changes = differences(read, session.settings());
            // Filled in before the write, so a write that fails still has the changes in its
            // summary.
            summary.more = {{QStringLiteral("changes"), changesJson(changes)},
                            {QStringLiteral("dryRun"), dryRun}};
            if (changes.empty() || dryRun) {
                if (!json) {
                    printOut(changes.empty()
                                 ? changesText(changes) +
                                       trEnglish("trq61ctl", " Nothing was written.")
                                 : changesText(changes) +
                                       trEnglish("trq61ctl", "Dry run: nothing was written."));
                }
                // The lambda names no return type, so all its returns must deduce the same one,
                // int.
                return int{kExitSuccess};
            }
            summary.blocks = transfer::kWriteFrameCount;
            // The connection gets a pointer, so kept must live until the write has ended.
            session.connection().setKeptBytes(&kept);
            const int code = session.write();
            // Stored before the code is looked at, so a broken-off write also tells how many
            // blocks were confirmed.
            summary.confirmedBlocks = session.guard().confirmedBlocks();
            if (code == kExitSuccess && !json) {
                const int count = static_cast<int>(changes.size());
                printOut(
                    changesText(changes) +
                    (count == 1
                         ? trEnglish("trq61ctl",
                                     "1 setting changed; the TRQ61-7N confirmed all %1 blocks.")
                         : trEnglish("trq61ctl",
                                     "%n settings changed; the TRQ61-7N confirmed all %1 blocks.",
                                     nullptr, count))
                        .arg(transfer::kWriteFrameCount));
            }
            return code;
        });
}

}  // namespace trq::cli
