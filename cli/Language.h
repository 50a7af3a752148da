#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

#include "translations/Language.h"

// The language of the texts trq61ctl puts on the device and in files: the report words a
// write sends and the event texts of a log. Its own messages stay English.
namespace trq::cli {

// --lang sk|cs|en, which every command takes.
const QCommandLineOption& languageOption();

// The language of the user's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set
// decides; nullopt when it names none of the program's languages (C, POSIX, unset).
std::optional<translations::Language> localeLanguage(const QProcessEnvironment& environment);

// Installs the language that --lang names, else the locale's, else Slovak. The usage problem
// of a --lang value that names none, or nullopt.
std::optional<QString> chooseLanguage(const QCommandLineParser& parser);

}  // namespace trq::cli
