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

// The reader does not take a text that holds a NUL: it is said, so that nobody sends the
// default in the belief that it is the file's value.
void tellRefusedTexts(const QString& path, const QStringList& keys, config::Missing missing) {
    for (const QString& key : keys) {
        printError((missing == config::Missing::AfterNew
                        ? trEnglish("trq61ctl",
                                    "Warning: %1: %2 holds a NUL byte, which no text setting "
                                    "can hold: the value is dropped and %2 takes its "
                                    "default.")
                        : trEnglish("trq61ctl",
                                    "Warning: %1: %2 holds a NUL byte, which no text setting "
                                    "can hold: the value is dropped and %2 keeps the value "
                                    "it has."))
                       .arg(QDir::toNativeSeparators(path), key));
    }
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

std::optional<config::IniReader> checkedConfiguration(const QString& path,
                                                      const QByteArray& content) {
    config::IniReader file(content);
    if (file.problem()) {
        printError(config::cannotReadMessage(shownName(path), *file.problem()));
        return std::nullopt;
    }
    if (file.encoding() == config::ProfileText::Encoding::UnmarkedUtf8) {
        printError(config::unmarkedUtf8Notice(shownName(path)));
    }
    if (!config::hasConfigurationType(file)) {
        printError(config::notConfigurationMessage());
        return std::nullopt;
    }
    if (const QStringList problems = config::telephoneNumberProblems(file, shownName(path));
        !problems.isEmpty()) {
        printError(problems.join(u'\n'));
        return std::nullopt;
    }
    return file;
}

int takeConfiguration(const QString& path, const QByteArray& content,
                      settings::Settings& settings) {
    const auto file = checkedConfiguration(path, content);
    if (!file) return kExitBadInput;
    settings::applyInitial(settings, settings::catalogue::Phase::AfterNew);
    applyConfigurationFile(path, *file, settings, config::Missing::AfterNew);
    return kExitSuccess;
}

}  // namespace

std::optional<config::IniReader> readConfigurationFile(const QString& path) {
    const auto content = readInputFile(path);
    if (!content) return std::nullopt;
    return checkedConfiguration(path, *content);
}

void applyConfigurationFile(const QString& path, const config::IniReader& file,
                            settings::Settings& settings, config::Missing missing) {
    tellRefusedTexts(path, config::applyConfiguration(file, settings, missing), missing);
}

int loadConfiguration(const QString& path, settings::Settings& settings) {
    const auto content = readInputFile(path);
    if (!content) return kExitBadInput;
    return takeConfiguration(path, *content, settings);
}

int takeImage(const QString& path, const QByteArray& image, settings::Settings& settings,
              transfer::EventLogSink& eventLog) {
    if (image.size() != transfer::kImageSize) {
        printError(trEnglish("trq61ctl", "%1 holds %2 bytes; a memory image holds %3.")
                       .arg(path)
                       .arg(image.size())
                       .arg(transfer::kImageSize));
        return kExitBadInput;
    }
    transfer::BlockReader reader(settings, eventLog);
    const auto* bytes = reinterpret_cast<const quint8*>(image.constData());
    for (int address = 0; address < transfer::kImageSize; address += transfer::kBlockSize) {
        reader.take(static_cast<quint16>(address), std::span<const quint8, transfer::kBlockSize>(
                                                       bytes + address, transfer::kBlockSize));
    }
    return kExitSuccess;
}

int loadConfigurationOrImage(const QString& path, settings::Settings& settings) {
    const auto content = readInputFile(path);
    if (!content) return kExitBadInput;
    if (content->size() != transfer::kImageSize) return takeConfiguration(path, *content, settings);
    transfer::EventLogLines eventLog;
    return takeImage(path, *content, settings, eventLog);
}

}  // namespace trq::cli
