#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

#include "translations/Language.h"

// The language of trq61ctl: of its messages and help, and of the texts it puts on the device
// and in files, the report words a write sends and the event texts of a log.
namespace trq::cli {

// --lang sk|cs|en, which every command takes.
const QCommandLineOption& languageOption();

// The language of the user's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set
// decides; nullopt when it names none of the program's languages (C, POSIX, unset).
std::optional<translations::Language> localeLanguage(const QProcessEnvironment& environment);

// Installs the language that --lang names among the arguments, else the locale's. With
// neither, the texts stay as the sources write them, so that scripts reading the messages of
// a system without a locale see them unchanged. Called before any text is made.
void installLanguage(const QStringList& arguments);

// The usage problem of a --lang value that names none of the languages, or nullopt.
std::optional<QString> languageProblem(const QCommandLineParser& parser);

}  // namespace trq::cli
