#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "settings/Settings.h"

namespace trq::config {

class IniReader;

// The value of the "Type" key that marks a configuration of the TRQ61-7N.
inline constexpr char kConfigurationType[] = "TRQ61-7N";

// Shown when a file fails the type check.
QString notConfigurationMessage();

// The lines of the configuration file in their written order, without line ends. Each text is
// written as iniValue gives it, so that it reads back exactly and stays on its own line.
// Not const: reading a number field whose text is not a number puts its minimum into it.
QStringList configurationLines(settings::Settings& settings);

// The whole file: the lines in code page 1250, each ended by CR LF. A character that the code
// page lacks (the editor, files and the device give none) is written as "?".
QByteArray configurationBytes(settings::Settings& settings);

// A setting's key in the file: its name, but "PWD", "DA" and "HA" for the password, the day and
// the hour.
QString configurationKey(settings::SettingId id);

// A setting's value as its key line in the file spells it, after the "=".
QString writtenValue(settings::Settings& settings, settings::SettingId id);

// "Type" in "GENERAL" equals kConfigurationType byte for byte.
bool hasConfigurationType(const IniReader& file);

// The keys of a file that no setting is read from ("Type" aside), as "[SECTION] KEY", sorted:
// a misspelt name, or a key in another section than its own.
QStringList keysOfNoSetting(const IniReader& file);

// One character as a message names it: "a zero byte", "a blank", "x" in quotation marks, or
// U+NNNN when it does not show.
QString namedCharacter(QChar character);

// Why the telephone number of `key` cannot be stored: it holds `refused`.
QString telephoneNumberRefusal(const QString& key, QChar refused);

// The telephone numbers of a file that no spelling of them can be stored by (a character other
// than the digits, "+", blanks and dashes), a line
// each beginning with `shownName`. Such a file is not taken: the number would be lost or called
// wrong.
QStringList telephoneNumberProblems(const IniReader& file, const QString& shownName);

// What a setting takes when its key is missing from the file, or its flag or number malformed.
enum class Missing {
    AfterNew,    // the value after New, as the Open command gives it
    KeepsValue,  // the value the setting holds: a partial file changes only what it names
};

// Assigns every configuration setting from a file that passed the type check; a missing key
// or a malformed flag or number gives the value that `missing` says. A telephone number is
// taken in the spelling that is stored, its blanks and dashes left out. A text that holds a
// NUL, which no text setting can hold, and a number that cannot be stored also give that value:
// their keys are returned, in assigning order, for the caller to report.
QStringList applyConfiguration(const IniReader& file, settings::Settings& settings,
                               Missing missing = Missing::AfterNew);

}  // namespace trq::config
