#include "config/CheckedConfiguration.h"

#include "config/InputFile.h"
#include "config/ProfileText.h"
#include "translations/English.h"

namespace trq::config {

using translations::trEnglish;

CheckedConfiguration checkConfiguration(const QByteArray& content, const QString& shownName) {
    CheckedConfiguration checked{IniReader(content), shownName, std::nullopt, {}};
    if (const auto problem = checked.file.problem()) {
        checked.problem = cannotReadMessage(shownName, *problem);
        return checked;
    }
    if (checked.file.encoding() == ProfileText::Encoding::UnmarkedUtf8) {
        checked.notices << unmarkedUtf8Notice(shownName);
    }
    if (!hasConfigurationType(checked.file)) {
        checked.problem = notConfigurationMessage();
        return checked;
    }
    // A number that would be stored as another is refused before any setting changes.
    if (const QStringList problems = telephoneNumberProblems(checked.file, shownName);
        !problems.isEmpty()) {
        checked.problem = problems.join(u'\n');
    }
    return checked;
}

QStringList applyCheckedConfiguration(const CheckedConfiguration& checked,
                                      settings::Settings& settings, Missing missing) {
    QStringList warnings;
    for (const QString& key : applyConfiguration(checked.file, settings, missing)) {
        warnings << (missing == Missing::AfterNew
                         ? trEnglish("Files",
                                     "Warning: %1: %2 holds a NUL byte, which no text setting "
                                     "can hold: the value is dropped and %2 takes its default.")
                         : trEnglish("Files",
                                     "Warning: %1: %2 holds a NUL byte, which no text setting "
                                     "can hold: the value is dropped and %2 keeps the value it "
                                     "has."))
                        .arg(checked.shownName, key);
    }
    return warnings;
}

}  // namespace trq::config
