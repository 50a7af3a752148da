#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace trq::app {
class Settings;
}

namespace trq::config {

class IniReader;

// The value of the "Type" key that marks a configuration of the TRQ61-7N.
inline constexpr char kConfigurationType[] = "TRQ61-7N";

// Shown when a file fails the type check.
QString notConfigurationMessage();

// The lines of the configuration file in their written order, without line ends. An SMS text
// with line breaks stays one entry with its CR LF inside, so it runs on over several lines.
// Not const: reading a number field whose text is not a number puts its minimum into it.
QStringList configurationLines(app::Settings& settings);

// The whole file: the lines in code page 1250, each ended by CR LF. A character that the code
// page lacks (the editor, files and the device give none) is written as "?".
QByteArray configurationBytes(app::Settings& settings);

// "Type" in "GENERAL" equals kConfigurationType byte for byte.
bool hasConfigurationType(const IniReader& file);

// Assigns every configuration setting from a file that passed the type check; a missing key
// or a malformed flag or number gives the value after New.
void applyConfiguration(const IniReader& file, app::Settings& settings);

}  // namespace trq::config
