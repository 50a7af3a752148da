/*
 * Reads and writes the files the commands name and turns their content into settings. Input goes
 * from readInputFile either through the type check and onto fresh settings, or, when it has the
 * exact size of a memory image, block by block through a BlockReader. Failures are told where they
 * are found and come back as an exit code or nullopt, so a caller need not print them again.
 */
#include "cli/Files.h"

#include <unistd.h>

#include <QDir>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "config/InputFile.h"
#include "settings/SettingsCatalogue.h"
#include "transfer/BlockReader.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

QString shownName(const QString& path) {
    return path == kStandardStream ? trEnglish("trq61ctl", "standard input")
                                   : QDir::toNativeSeparators(path);
}

}  // namespace

std::optional<QByteArray> readInputFile(const QString& path) {
    config::InputFile input = path == kStandardStream
                                  ? config::readInputDescriptor(STDIN_FILENO, shownName(path))
                                  : config::readInputFile(path);
    if (input.problem != config::InputFile::Problem::None) {
        printError(input.message);
        return std::nullopt;
    }
    return std::move(input.content);
}

int standardOutputFailed(int error) {
    printError(trEnglish("trq61ctl", "Cannot write to standard output: %1")
                   .arg(config::systemErrorText(error)));
    return kExitOutputFailed;
}

int writeOutputFile(const QString& path, const QByteArray& content, config::FileAccess access) {
    if (path == kStandardStream) {
        // writeWhole gives 0 for success, or else the system's error number, which becomes the
        // message.
        if (const int error = config::writeWhole(STDOUT_FILENO, content)) {
            return standardOutputFailed(error);
        }
        return kExitSuccess;
    }
    if (const auto error = config::writeFileAtomically(path, content, access)) {
        printError(*error);
        return kExitOutputFailed;
    }
    return kExitSuccess;
}

namespace {

std::optional<config::CheckedConfiguration> checkedConfiguration(const QString& path,
                                                                 const QByteArray& content) {
    config::CheckedConfiguration checked = config::checkConfiguration(content, shownName(path));
    // Notices are told before the problem is looked at, so they appear even when the file is then
    // refused.
    for (const QString& notice : checked.notices) printError(notice);
    if (checked.problem) {
        printError(*checked.problem);
        return std::nullopt;
    }
    return checked;
}

int takeConfiguration(const QString& path, const QByteArray& content,
                      settings::Settings& settings) {
    const auto checked = checkedConfiguration(path, content);
    // Returning before the first change leaves the settings as they were when the file fails the
    // check.
    if (!checked) return kExitBadInput;
    // The initial values go in first and the file's values over them; the other order could
    // overwrite what the file set.
    settings::applyInitial(settings, settings::catalogue::Phase::AfterNew);
    applyConfigurationFile(*checked, settings, config::Missing::AfterNew);
    return kExitSuccess;
}

}  // namespace

std::optional<config::CheckedConfiguration> readConfigurationFile(const QString& path) {
    const auto content = readInputFile(path);
    if (!content) return std::nullopt;
    return checkedConfiguration(path, *content);
}

void applyConfigurationFile(const config::CheckedConfiguration& checked,
                            settings::Settings& settings, config::Missing missing) {
    for (const QString& warning : config::applyCheckedConfiguration(checked, settings, missing)) {
        printError(warning);
    }
}

int loadConfiguration(const QString& path, settings::Settings& settings) {
    const auto content = readInputFile(path);
    if (!content) return kExitBadInput;
    return takeConfiguration(path, *content, settings);
}

int takeImage(const QString& path, const QByteArray& image, settings::Settings& settings,
              transfer::EventLogSink& eventLog) {
    // The loop below covers kImageSize bytes without looking at the length again, so a shorter
    // image would be read past its end.
    if (image.size() != transfer::kImageSize) {
        printError(trEnglish("trq61ctl", "%1 holds %2 bytes; a memory image holds %3.")
                       .arg(path)
                       .arg(image.size())
                       .arg(transfer::kImageSize));
        return kExitBadInput;
    }
    transfer::BlockReader reader(settings, eventLog);
    const auto* bytes = reinterpret_cast<const quint8*>(image.constData());
    // The address is both the offset into the image and the address the reader is given, rising by
    // one block a step.
    for (int address = 0; address < transfer::kImageSize; address += transfer::kBlockSize) {
        reader.take(static_cast<quint16>(address), std::span<const quint8, transfer::kBlockSize>(
                                                       bytes + address, transfer::kBlockSize));
    }
    return kExitSuccess;
}

int loadConfigurationOrImage(const QString& path, settings::Settings& settings) {
    const auto content = readInputFile(path);
    if (!content) return kExitBadInput;
    // Any other size is taken for a configuration, so an image cut short goes to the type check
    // and does not reach takeImage's size message.
    if (content->size() != transfer::kImageSize) return takeConfiguration(path, *content, settings);
    // The reader needs somewhere to put the event log; what it collects is dropped when the
    // function returns.
    transfer::EventLogLines eventLog;
    return takeImage(path, *content, settings, eventLog);
}

}  // namespace trq::cli
