/*
 * Gathers the device commands into one list, giving each factory the same platform, which must
 * outlive the list.
 */
#include "cli/OnlineCommands.h"

namespace trq::cli {

std::vector<Command> onlineCommands(const Platform& platform) {
    return {portsCommand(platform), statusCommand(platform), readCommand(platform),
            writeCommand(platform), getCommand(platform),    setCommand(platform),
            diffCommand(platform),  reportCommand(platform)};
}

}  // namespace trq::cli
