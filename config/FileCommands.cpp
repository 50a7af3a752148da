#include "config/FileCommands.h"

#include <QDir>

#include "config/AtomicFile.h"
#include "config/CheckedConfiguration.h"
#include "config/InputFile.h"

namespace trq::config {

OpenOutcome openConfigurationFile(const QString& path, settings::Settings& settings) {
    const InputFile input = readInputFile(path);
    if (input.problem == InputFile::Problem::TooLarge) return {input.message, {}, {}};
    const CheckedConfiguration checked =
        checkConfiguration(input.content, QDir::toNativeSeparators(path));
    if (checked.problem) return {checked.problem, {}, {}};
    return {std::nullopt, checked.notices, applyCheckedConfiguration(checked, settings)};
}

std::optional<QString> saveConfigurationFile(const QString& path, const QByteArray& content) {
    return writeFileAtomically(path, content, FileAccess::OwnerOnly);
}

}  // namespace trq::config
