#include "cli/OnlineCommands.h"

namespace trq::cli {

std::vector<Command> onlineCommands() {
    return {portsCommand(), statusCommand(), readCommand(), writeCommand(),
            getCommand(),   setCommand(),    diffCommand()};
}

}  // namespace trq::cli
