/*
 * Reads the configuration and the event log in one session and writes them to files, with the
 * memory image if asked. runRead checks the options first, then gives runTransfer the work to do
 * on the session. During readDevice a block observer counts the blocks and fills the image; the
 * files follow only after a complete read, in the order configuration, log, image. The first step
 * that fails ends the work with its exit code, and files written before it stay.
 */
#include <QByteArray>
#include <algorithm>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "cli/JsonOutput.h"
#include "cli/LinkOptions.h"
#include "cli/OnlineCommands.h"
#include "cli/Session.h"
#include "config/ConfigFile.h"
#include "transfer/BlockFrame.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

int runRead(const Platform& platform, const QStringList&, const QCommandLineParser& options) {
    if (!options.isSet(QStringLiteral("output"))) {
        printError(trEnglish("trq61ctl", "read needs -o OUT.cfg."));
        return kExitUsage;
    }
    if (options.isSet(jsonOption())) {
        for (const char* output : {"output", "log", "image"}) {
            // Asking by the long name also finds a value given with -o. The check comes before
            // runTransfer, so a conflict is told without starting a transfer.
            if (options.value(QString::fromLatin1(output)) == kStandardStream) {
                printError(trEnglish("trq61ctl", "--json and --%1 - cannot share standard output.")
                               .arg(QString::fromLatin1(output)));
                return kExitUsage;
            }
        }
    }
    // The summary starts with no blocks, which is what is reported if the device is never reached;
    // `false` leaves out confirmedBlocks, as a read confirms none.
    return runTransfer(
        platform, unreachedTransfer(QStringLiteral("read"), false), options,
        [&options](Session& session, TransferSummary& summary) {
            // Full size from the start, with zeros wherever no block is put.
            QByteArray image(transfer::kImageSize, '\0');
            // Set before readDevice, or the first blocks would be missed. It holds references to
            // `image` and `summary`, so no block may reach it once this lambda has returned.
            session.connection().setBlockObserver(
                [&image, &summary](const transfer::BlockFrame& frame) {
                    // Counted block by block, so a read that breaks off still leaves the number
                    // received in the summary.
                    ++summary.blocks;
                    takeIntoImage(image, frame);
                });
            // Nothing is written before this succeeds, so a failed read leaves existing files as
            // they were.
            if (const int code = readDevice(session); code != kExitSuccess) return code;

            if (const int code = writeOutputFile(options.value(QStringLiteral("output")),
                                                 config::configurationBytes(session.settings()),
                                                 config::FileAccess::OwnerOnly);
                code != kExitSuccess) {
                return code;
            }
            if (options.isSet(QStringLiteral("log"))) {
                if (const int code =
                        writeOutputFile(options.value(QStringLiteral("log")),
                                        transfer::eventLogFileBytes(session.log().lines()));
                    code != kExitSuccess) {
                    return code;
                }
            }
            if (options.isSet(QStringLiteral("image"))) {
                // The image holds the password block.
                return writeOutputFile(options.value(QStringLiteral("image")), image,
                                       config::FileAccess::OwnerOnly);
            }
            // The lambda's return type is deduced, so each return has to be an int.
            return int{kExitSuccess};
        });
}

}  // namespace

Command readCommand(const Platform& platform) {
    // QCommandLineParser has no required options; runRead itself refuses a command without this
    // one.
    const QCommandLineOption output(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        trEnglish("trq61ctl", "Write the configuration file to <file>."), QStringLiteral("file"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 trEnglish("trq61ctl", "Also write the event log to <file>."),
                                 QStringLiteral("file"));
    const QCommandLineOption image(QStringLiteral("image"),
                                   trEnglish("trq61ctl", "Also write the memory image to <file>."),
                                   QStringLiteral("file"));
    // The `false` in the last entry has to agree with the one runRead passes to unreachedTransfer,
    // so that both objects have the same keys.
    return {QStringLiteral("read"),
            trEnglish("trq61ctl", "Read the configuration and the event log from the device."),
            {},
            linkOptions({output, log, image}),
            onPlatform(platform, runRead),
            kExitUsage,
            [](const QString& title) { return unreachedTransferJson(title, false); }};
}

}  // namespace trq::cli
