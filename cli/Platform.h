#pragma once

#include <functional>
#include <memory>

#include "device/PortLink.h"

namespace trq::device {
class Clock;
}

namespace trq::cli {

class InterruptScope;

// What the online commands take from the system, so that tests can stand in for each: the port
// list, the link to a port, the clock of every wait and of the documents, the facts of the
// environment and the terminal.
struct Platform {
    const device::PortSource& ports;
    std::function<std::unique_ptr<device::PortLink>(device::PortRequest request)> openLink;
    device::Clock& clock;
    QString portVariable;  // TRQ61_PORT
    bool errorIsTerminal = false;
    // Ends the process as the interrupt that `scope` held back would have; never returns.
    std::function<void(InterruptScope& scope)> endInterrupted;
};

}  // namespace trq::cli
