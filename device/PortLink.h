#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "device/PortDiscovery.h"
#include "device/UsbSerial.h"

namespace trq::device {

// The bridge as a port of the system, with what the user is told about the port it chose.
// Each platform has one backend behind makePortLink; tests stand in a simulated device. A link
// that does not search for its port tells nothing of it.
class PortLink : public UsbSerial {
  public:
    // Why the last openEx failed, in words for the user; empty after a successful open.
    virtual const QString& openProblem() const { return nothing(); }
    // The last openEx found the port but could not open it (no access, held by another
    // program, not a serial line), rather than finding none.
    virtual bool openRefused() const { return false; }
    // The device node that the last openEx chose, and its USB serial number when the search
    // found it.
    virtual const QString& portPath() const { return nothing(); }
    virtual const QString& serialNumber() const { return nothing(); }
    // The ports the last openEx found when the filter refuses several.
    virtual const std::vector<PortInfo>& severalFound() const {
        static const std::vector<PortInfo> none;
        return none;
    }

    // What the user is told when a port that is there could not be opened; empty otherwise.
    QString openRefusal() const { return openRefused() ? openProblem() : QString(); }

  private:
    static const QString& nothing() {
        static const QString none;
        return none;
    }
};

// Which port a link opens: the caller's explicit path, else the one the environment names,
// else the search by description (see choosePort).
struct PortRequest {
    QString explicitPath = {};
    PortFilter filter = {};
    QString environmentPath = {};  // of TRQ61_PORT, read by the program's entry
};

// This platform's link to the bridge.
std::unique_ptr<PortLink> makePortLink(const PortSource& ports, PortRequest request);

}  // namespace trq::device
