#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <functional>

namespace trq::settings {
class Settings;
}

namespace trq::cli {

const QCommandLineOption& dryRunOption();

// Reads the device, lets `change` alter what it read, and writes the whole configuration back
// with its echo check when anything differs: set and write --only.
int runUpdate(const QString& command, const QCommandLineParser& options,
              const std::function<void(settings::Settings&)>& change);

}  // namespace trq::cli
