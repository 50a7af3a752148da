#pragma once

#include <vector>

#include "cli/Command.h"

namespace trq::cli {

// normalize, encode and decode: configuration files and memory images, no device.
std::vector<Command> offlineCommands();

}  // namespace trq::cli
