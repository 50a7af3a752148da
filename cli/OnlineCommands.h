#pragma once

#include <vector>

#include "cli/Command.h"

namespace trq::cli {

// ports, status, read and write: the engine of the programmer against a device.
std::vector<Command> onlineCommands();

}  // namespace trq::cli
