#pragma once

#include <vector>

#include "cli/Command.h"
#include "cli/Platform.h"

namespace trq::cli {

// ports, status, read, write, get, set, diff and report: the engine of the programmer against a
// device, on the ports, links and clocks of `platform`, which must outlive them.
std::vector<Command> onlineCommands(const Platform& platform);

// Each of them, from its own file.
Command portsCommand(const Platform& platform);
Command statusCommand(const Platform& platform);
Command readCommand(const Platform& platform);
Command writeCommand(const Platform& platform);
Command getCommand(const Platform& platform);
Command setCommand(const Platform& platform);
Command diffCommand(const Platform& platform);
Command reportCommand(const Platform& platform);

// A command's work on `platform`, as Command::run calls it.
using OnlineRun = int (*)(const Platform& platform, const QStringList& arguments,
                          const QCommandLineParser& options);
inline auto onPlatform(const Platform& platform, OnlineRun run) {
    return [&platform, run](const QStringList& arguments, const QCommandLineParser& options) {
        return run(platform, arguments, options);
    };
}

}  // namespace trq::cli
