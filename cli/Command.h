#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace trq::cli {

struct Argument {
    QString name;  // as shown in the usage line, e.g. "IN.cfg"
    QString description;
    // The last argument may be given more than once, as "NAME...".
    bool repeats = false;
    // The option in whose presence the argument is left out (diff's B with --all), or empty.
    QString absentWith = {};
};

// One subcommand of trq61ctl: its required arguments, its options and what it does.
struct Command {
    QString name;
    QString summary;
    std::vector<Argument> arguments;
    QList<QCommandLineOption> options;
    // Gets the arguments in the order declared; returns an exit code of ExitCodes.h.
    std::function<int(const QStringList& arguments, const QCommandLineParser& options)> run;
    // What a usage error of this command returns.
    int usageExitCode = 1;
    // A command that takes --json: its keys as they stand when it ended before it could tell
    // more (a usage error, no device), for the title it runs under ("write --only --all").
    // With --json every end prints one object, this or the command's own.
    std::function<QJsonObject(const QString& title)> unknownJson = {};
    // The object that ends every --json stream of the command, for its arguments, when it must
    // follow that one too (status --watch: the signal so far, none), or nothing.
    std::function<std::optional<QJsonObject>(const QStringList& arguments)> unknownJsonEnd = {};
};

// Picks the command named by the first argument and runs it; the exit code.
int runCommandLine(const QStringList& arguments, const std::vector<Command>& commands);

}  // namespace trq::cli
