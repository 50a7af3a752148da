/*
 * Picks the language from --lang, else from three locale variables, and installs it in one
 * translator that lives as long as the process. chooseLanguage asks the parser about
 * languageOption, so that option must have been added and the arguments parsed first. A code that
 * names no language comes back as a message, before anything is installed.
 */
#include "cli/Language.h"

#include <QStringList>

namespace trq::cli {

using translations::Language;

const QCommandLineOption& languageOption() {
    static const QCommandLineOption option(
        QStringLiteral("lang"),
        QStringLiteral("Language of the report words a write sends and of the event texts of "
                       "a log: sk (Slovak), cs (Czech) or en (English). Default: the locale's "
                       "(LC_ALL, LC_MESSAGES, LANG), else Slovak."),
        QStringLiteral("sk|cs|en"));
    return option;
}

std::optional<Language> localeLanguage(const QProcessEnvironment& environment) {
    for (const QString& variable :
         {QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG")}) {
        const QString value = environment.value(variable);
        // The first variable with a value ends the search, even when it names no known language:
        // LC_ALL=C with LANG=cs_CZ.UTF-8 gives nullopt, not Czech.
        if (!value.isEmpty()) return translations::languageOfLocaleName(value);
    }
    return std::nullopt;
}

std::optional<QString> chooseLanguage(const QCommandLineParser& parser) {
    // Qt's own texts stay English: scripts read the messages of the option parser.
    static translations::Translations installed(translations::Translations::QtTexts::English);
    std::optional<Language> language = localeLanguage(QProcessEnvironment::systemEnvironment());
    if (parser.isSet(languageOption())) {
        const QString value = parser.value(languageOption());
        language = translations::languageOfCode(value);
        if (!language) {
            return QStringLiteral("--lang takes sk, cs or en, not \"%1\".").arg(value);
        }
    }
    installed.install(language.value_or(Language::Slovak));
    return std::nullopt;
}

}  // namespace trq::cli
