#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <functional>

#include "cli/Platform.h"

namespace trq::settings {
class Settings;
}

namespace trq::cli {

const QCommandLineOption& dryRunOption();

// Reads the device, lets `change` alter what it read, and writes the whole configuration back
// with its echo check when anything differs: set and write --only.
int runUpdate(const Platform& platform, const QString& command, const QCommandLineParser& options,
              const std::function<void(settings::Settings&)>& change);

}  // namespace trq::cli
