#include "cli/Files.h"

#include <QDir>
#include <QFile>

#include "app/SettingsCatalogue.h"
#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "config/ConfigFile.h"
#include "config/IniReader.h"

namespace trq::cli {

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
    config::applyConfiguration(file, settings);
    return kExitSuccess;
}

}  // namespace trq::cli
