#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <optional>

#include "cli/ConsoleUi.h"

// The options of every command that talks to a device.
namespace trq::cli {

const QCommandLineOption& portOption();
const QCommandLineOption& serialOption();
const QCommandLineOption& passwordFileOption();
const QCommandLineOption& waitOption();
const QCommandLineOption& traceOption();
const QCommandLineOption& jsonOption();
const QCommandLineOption& quietOption();
const QCommandLineOption& verboseOption();

Verbosity verbosityOf(const QCommandLineParser& options);

// The options above, then `more`.
QList<QCommandLineOption> linkOptions(QList<QCommandLineOption> more = {});

// Seconds of --wait, or nullopt (told on stderr) for a value that is no sensible number.
std::optional<int> waitSeconds(const QCommandLineParser& options);

}  // namespace trq::cli
