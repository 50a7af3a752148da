#include "cli/Files.h"

#include <unistd.h>

#include <QDir>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "config/InputFile.h"
#include "settings/SettingsCatalogue.h"

namespace trq::cli {

namespace {

// The reader does not take a text that holds a NUL: it is said, so that nobody sends the
// default in the belief that it is the file's value.
void tellRefusedTexts(const QString& path, const QStringList& keys) {
    for (const QString& key : keys) {
        printError(QStringLiteral("Warning: %1: %2 holds a NUL byte, which no text setting can "
                                  "hold: the value is dropped and %2 takes its default.")
                       .arg(QDir::toNativeSeparators(path), key));
    }
}

}  // namespace

std::optional<QByteArray> readInputFile(const QString& path) {
    config::InputFile input =
        path == kStandardStream
            ? config::readInputDescriptor(STDIN_FILENO, QStringLiteral("standard input"))
            : config::readInputFile(path);
    if (input.problem != config::InputFile::Problem::None) {
        printError(input.message);
        return std::nullopt;
    }
    return std::move(input.content);
}

int writeOutputFile(const QString& path, const QByteArray& content, config::FileAccess access) {
    if (path == kStandardStream) {
        if (const int error = config::writeWhole(STDOUT_FILENO, content)) {
            printError(QStringLiteral("Cannot write to standard output: %1")
                           .arg(config::systemErrorText(error)));
            return kExitOutputFailed;
        }
        return kExitSuccess;
    }
    if (const auto error = config::writeFileAtomically(path, content, access)) {
        printError(*error);
        return kExitOutputFailed;
    }
    return kExitSuccess;
}

int loadConfiguration(const QString& path, settings::Settings& settings) {
    const auto content = readInputFile(path);
    if (!content) return kExitBadInput;
    const config::IniReader file(*content);
    if (!config::hasConfigurationType(file)) {
        printError(config::notConfigurationMessage());
        return kExitBadInput;
    }
    settings::applyInitial(settings, settings::catalogue::Phase::AfterNew);
    tellRefusedTexts(path, config::applyConfiguration(file, settings));
    return kExitSuccess;
}

}  // namespace trq::cli
