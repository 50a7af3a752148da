#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "config/AtomicFile.h"
#include "config/CheckedConfiguration.h"

namespace trq::settings {
class Settings;
}
namespace trq::transfer {
class EventLogSink;
}

// Input and output files of the commands; each failure is told on stderr. The name "-" is
// standard input for an input and standard output for an output.
namespace trq::cli {

inline constexpr QLatin1String kStandardStream("-");

// The whole file, if it is no larger than any file of the device's.
std::optional<QByteArray> readInputFile(const QString& path);

// Tells that standard output refused what was written (with the system's error number) and
// gives kExitOutputFailed.
int standardOutputFailed(int error);

// kExitSuccess, or kExitOutputFailed with a former file left whole.
int writeOutputFile(const QString& path, const QByteArray& content,
                    config::FileAccess access = config::FileAccess::Default);

// The settings as the Open command leaves them after New: kExitSuccess, or kExitBadInput
// (told on stderr) for a file that cannot be read or fails the type check.
int loadConfiguration(const QString& path, settings::Settings& settings);

// A configuration file read and found of its type, or nullopt (told on stderr) for one that
// cannot be read or fails the type check; what is to be told of it is told on stderr.
std::optional<config::CheckedConfiguration> readConfigurationFile(const QString& path);

// Applies a file that passed the type check; a text it cannot take is told on stderr.
void applyConfigurationFile(const config::CheckedConfiguration& checked,
                            settings::Settings& settings, config::Missing missing);

// A memory image taken as a read takes it, onto settings as they are at program start:
// kExitSuccess, or kExitBadInput (told) for one of the wrong size. `path` names it.
int takeImage(const QString& path, const QByteArray& image, settings::Settings& settings,
              transfer::EventLogSink& eventLog);

// A configuration file, or a memory image, told apart by the image's exact size.
int loadConfigurationOrImage(const QString& path, settings::Settings& settings);

}  // namespace trq::cli
