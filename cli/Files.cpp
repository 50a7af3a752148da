#include "cli/Files.h"

#include <QDir>
#include <QFile>

#include "app/SettingsCatalogue.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "config/ConfigFile.h"
#include "config/IniReader.h"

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
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray content = file.readAll();
        if (file.error() == QFileDevice::NoError) return content;
    }
    printError(QStringLiteral("Cannot read file %1: %2")
                   .arg(QDir::toNativeSeparators(path), file.errorString()));
    return std::nullopt;
}

int writeOutputFile(const QString& path, const QByteArray& content, config::FileAccess access) {
    if (const auto error = config::writeFileAtomically(path, content, access)) {
        printError(*error);
        return kExitOutputFailed;
    }
    return kExitSuccess;
}

int loadConfiguration(const QString& path, app::Settings& settings) {
    const auto content = readInputFile(path);
    if (!content) return kExitBadInput;
    const config::IniReader file(*content);
    if (!config::hasConfigurationType(file)) {
        printError(config::notConfigurationMessage());
        return kExitBadInput;
    }
    app::applyInitial(settings, app::catalogue::Phase::AfterNew);
    tellRefusedTexts(path, config::applyConfiguration(file, settings));
    return kExitSuccess;
}

}  // namespace trq::cli
