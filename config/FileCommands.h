#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace trq::settings {
class Settings;
}

// The work of the Open and Save commands, without the window: it only asks for the file and
// shows what these return.
namespace trq::config {

// What Open has to show: a problem, after which the settings are as they were; else the
// notices of the file and a warning for each text it dropped.
struct OpenOutcome {
    std::optional<QString> problem;
    QStringList notices;
    QStringList warnings;
};

// Reads the configuration file at `path` onto `settings`: a file that cannot be read fails the
// type check, as one of another kind does; one too large to be ours is named as such.
OpenOutcome openConfigurationFile(const QString& path, settings::Settings& settings);

// Writes `content`, the settings as a configuration file, to `path`, whole or not at all and for
// its owner only: it holds the access password in the clear. The message to show when it
// failed.
std::optional<QString> saveConfigurationFile(const QString& path, const QByteArray& content);

}  // namespace trq::config
