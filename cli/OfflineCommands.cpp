/*
 * Converts between files without a device: a configuration to its normalized form or to write
 * frames, and a memory image to a configuration. The handlers share one pattern: fill a new
 * SettingsStore, stop with the exit code of the first step that fails, then write from the store.
 * They take their two arguments by position, so the argument lists in offlineCommands and the
 * indexes here have to agree.
 */
#include "cli/OfflineCommands.h"

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"
#include "transfer/WriteFrames.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

using config::FileAccess;

// The output is made from the store alone, so what the store does not hold is not carried over
// from the input file.
int normalize(const QStringList& arguments, const QCommandLineParser&) {
    settings::SettingsStore settings;
    if (const int code = loadConfiguration(arguments[0], settings); code != kExitSuccess) {
        return code;
    }
    // The settings include EditPassword, hence a file for its owner only.
    return writeOutputFile(arguments[1], config::configurationBytes(settings),
                           FileAccess::OwnerOnly);
}

int encode(const QStringList& arguments, const QCommandLineParser&) {
    settings::SettingsStore settings;
    if (const int code = loadConfiguration(arguments[0], settings); code != kExitSuccess) {
        return code;
    }
    QByteArray frames;
    // Frames are joined in the order buildWriteFrames gives, with no separator: at 18 bytes a
    // frame, the third starts at offset 36. The explicit size keeps zero bytes from ending a frame
    // early.
    for (const transfer::BlockFrame& frame : transfer::buildWriteFrames(settings)) {
        frames.append(reinterpret_cast<const char*>(frame.bytes.data()), frame.bytes.size());
    }
    // The frames carry the access password.
    return writeOutputFile(arguments[1], frames, FileAccess::OwnerOnly);
}

// One object serves both the option list of decode and its question whether --log was given.
const QCommandLineOption& logOption() {
    static const QCommandLineOption option(
        QStringLiteral("log"), trEnglish("trq61ctl", "Also write the event log to <file>."),
        QStringLiteral("file"));
    return option;
}

int decode(const QStringList& arguments, const QCommandLineParser& options) {
    const auto image = readInputFile(arguments[0]);
    // readInputFile has already told the reason on stderr.
    if (!image) return kExitBadInput;
    // A read from the device starts from the settings as they are at program start.
    settings::SettingsStore settings;
    transfer::EventLogLines eventLog;
    // Fills the settings and the log lines in one pass. An image of the wrong size stops here,
    // before an output file is touched.
    if (const int code = takeImage(arguments[0], *image, settings, eventLog);
        code != kExitSuccess) {
        return code;
    }
    // The configuration goes first: if it fails, no log is written, while a log that fails
    // afterwards leaves the new configuration in place.
    if (const int code = writeOutputFile(arguments[1], config::configurationBytes(settings),
                                         FileAccess::OwnerOnly);
        code != kExitSuccess) {
        return code;
    }
    // The log lines are gathered with or without --log; the option decides whether they are
    // written. That file gets the default access, unlike the configuration.
    if (!options.isSet(logOption())) return kExitSuccess;
    return writeOutputFile(options.value(logOption()),
                           transfer::eventLogFileBytes(eventLog.lines()));
}

}  // namespace

// The texts are translated as the list is built, so the language has to be installed before this
// call.
std::vector<Command> offlineCommands() {
    const Argument configurationIn{QStringLiteral("IN.cfg"),
                                   trEnglish("trq61ctl", "Configuration file to read.")};
    const Argument configurationOut{
        QStringLiteral("OUT.cfg"),
        trEnglish("trq61ctl", "Configuration file to write (readable by its owner only).")};
    return {
        Command{
            QStringLiteral("normalize"),
            trEnglish("trq61ctl", "Read a configuration file and write it as the programmer does."),
            {configurationIn, configurationOut},
            {},
            normalize},
        Command{
            QStringLiteral("encode"),
            trEnglish("trq61ctl", "Write the block frames a write sends for a configuration file."),
            {configurationIn,
             {QStringLiteral("OUT.frames"),
              trEnglish("trq61ctl", "The 18-byte frames in sending order, back to back.")}},
            {},
            encode},
        Command{QStringLiteral("decode"),
                trEnglish("trq61ctl",
                          "Take a memory image as a read would and write its configuration."),
                {{QStringLiteral("IMAGE"),
                  trEnglish("trq61ctl", "Memory image: %1 bytes, block address = byte offset.")
                      .arg(transfer::kImageSize)},
                 configurationOut},
                {logOption()},
                decode},
    };
}

}  // namespace trq::cli
