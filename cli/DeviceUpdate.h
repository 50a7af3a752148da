#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <functional>

#include "cli/Platform.h"

namespace trq::settings {
class Settings;
}

namespace trq::cli {

const QCommandLineOption& dryRunOption();

// The keys of set and write --only before the device was read: null.
QJsonObject unreadChanges();

// Reads the device, lets `change` alter what it read, and writes the whole configuration back
// with its echo check when anything differs: set and write --only.
int runUpdate(const Platform& platform, const QString& command, const QCommandLineParser& options,
              const std::function<void(settings::Settings&)>& change);

}  // namespace trq::cli
