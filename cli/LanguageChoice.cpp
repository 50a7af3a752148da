/*
 * Settles the language in two stages. installLanguage looks through the raw arguments before any
 * text is made; languageProblem later judges the same --lang on the command's full parser. A code
 * that names no language therefore falls back to the locale at first and is reported only in the
 * second stage.
 */
#include "cli/LanguageChoice.h"

#include "translations/English.h"

namespace trq::cli {

using translations::Language;
using translations::trEnglish;

const QCommandLineOption& languageOption() {
    static const QCommandLineOption option(
        QStringLiteral("lang"),
        trEnglish("trq61ctl",
                  "Language of the messages, of the report words a write sends and of the "
                  "event texts of a log: sk (Slovak), cs (Czech) or en (English). Default: the "
                  "locale's (LC_ALL, LC_MESSAGES, LANG); in any other locale the messages stay "
                  "as they always were, the words and texts Slovak."),
        QStringLiteral("sk|cs|en"));
    return option;
}

std::optional<Language> localeLanguage(const QProcessEnvironment& environment) {
    for (const QString& variable :
         {QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG")}) {
        const QString value = environment.value(variable);
        if (!value.isEmpty()) return translations::languageOfLocaleName(value);
    }
    return std::nullopt;
}

void installLanguage(const QStringList& arguments) {
    // One object for the whole process, so the installed texts outlast this call.
    static translations::Translations installed;
    // The command's own options are not known yet; only --lang is looked for.
    QCommandLineParser parser;
    // languageOption() is not used here: its description would be made, and kept, before a
    // language is installed.
    parser.addOption(QCommandLineOption(QStringLiteral("lang"), QString(), QStringLiteral("code")));
    // parse() only returns false on options it does not know, where process() would end the
    // program; --lang is still found among them.
    parser.parse(arguments);
    std::optional<Language> language =
        translations::languageOfCode(parser.value(QStringLiteral("lang")));
    if (!language) language = localeLanguage(QProcessEnvironment::systemEnvironment());
    if (language) {
        installed.install(*language);
    } else {
        installed.installSourceTexts();
    }
}

std::optional<QString> languageProblem(const QCommandLineParser& parser) {
    if (!parser.isSet(languageOption())) return std::nullopt;
    const QString value = parser.value(languageOption());
    if (translations::languageOfCode(value)) return std::nullopt;
    return trEnglish("trq61ctl", "--lang takes sk, cs or en, not \"%1\".").arg(value);
}

}  // namespace trq::cli
