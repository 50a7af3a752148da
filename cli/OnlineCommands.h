#pragma once

#include <vector>

#include "cli/Command.h"

namespace trq::cli {

// ports, status, read, write, get, set and diff: the engine of the programmer against a device.
std::vector<Command> onlineCommands();

// Each of them, from its own file.
Command portsCommand();
Command statusCommand();
Command readCommand();
Command writeCommand();
Command getCommand();
Command setCommand();
Command diffCommand();

}  // namespace trq::cli
