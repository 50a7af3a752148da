#pragma once

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "cli/Platform.h"

namespace trq::cli {

// Every device plugged in, each by a child of its own that runs `command`; `title` names them
// all in the JSON summary, `succeededLine` counts those that succeeded.
int runAll(const Platform& platform, const QStringList& command, const QString& title,
           const QString& succeededLine, const QCommandLineParser& options,
           std::function<QString(const QJsonObject&)> details = {}, int usageExitCode = 1);

}  // namespace trq::cli
