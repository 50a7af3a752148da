#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>
#include <vector>

namespace trq::device {

// One serial port as the system lists it.
struct PortInfo {
    QString name;         // "ttyUSB0"
    QString systemPath;   // "/dev/ttyUSB0"
    QString description;  // the USB product string, "TRQ61-7N" for the device's bridge
    QString manufacturer;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
    QString serialNumber;  // the USB serial number of the bridge, empty when it reports none
    QString stablePath;    // its /dev/serial/by-id/... link, which names the same device always
};

// Where the port list comes from, so tests can feed a list of their own.
class PortSource {
  public:
    virtual ~PortSource() = default;
    virtual std::vector<PortInfo> ports() const = 0;
};

// The serial ports of this machine (on Linux QSerialPortInfo, on Windows the COM ports that
// SetupAPI lists). Pseudo-terminals are never listed. Given a folder (TRQ61_SIM_PORTS, read by
// the program's entry), its simulated ports take the place of the machine's.
class SystemPortSource final : public PortSource {
  public:
    explicit SystemPortSource(QString simulatedFolder = {})
        : simulatedFolder_(std::move(simulatedFolder)) {}
    std::vector<PortInfo> ports() const override;

  private:
    QString simulatedFolder_;
};

// Names a folder of simulated TRQ61-7N ports, for tests: every symbolic link in it is a port
// with the USB description "TRQ61-7N", its serial number the link's name, its device node the
// link's target, and the link its stable path. trq61-sim --serial puts its link there.
inline constexpr char kSimulatedPortsVariable[] = "TRQ61_SIM_PORTS";

// The simulated ports of `folder`, in the order of their serial numbers.
std::vector<PortInfo> simulatedPorts(const QString& folder);

// Names a device path that replaces the search by description, to reach a simulator's
// pseudo-terminal or a port whose bridge reports no description.
inline constexpr char kPortEnvironmentVariable[] = "TRQ61_PORT";

// The ports whose USB description is exactly `description`.
std::vector<PortInfo> findByDescription(std::span<const PortInfo> ports, QStringView description);

// Which of the ports found by their description the caller wants.
struct PortFilter {
    QString serialNumber;        // only the one with this USB serial number
    bool refuseSeveral = false;  // several found is no choice, rather than the first of them
};

// The device node to open, or why there is none.
struct PortChoice {
    std::optional<QString> path;
    QString serialNumber;  // of the port found by the search; empty for a path given
    // With refuseSeveral, the ports found when more than one was.
    std::vector<PortInfo> several;
};

// The device node to open: the caller's explicit path, else with a serial number the port of
// that description and number, else the path named by TRQ61_PORT, else the port found by its
// description. Lists the ports only when it has to.
PortChoice choosePort(const QString& explicitPath, const PortFilter& filter,
                      const QString& environmentPath, const PortSource& source,
                      QStringView description);

// Why the search chose no port, for the user: `severalFound` ports when it refused several,
// else none found.
QString noPortText(const PortFilter& filter, std::size_t severalFound, QStringView description);

// Why this user may not open the listed port, with what to do; nullopt when nothing is known
// to stand in the way.
std::optional<QString> portAccessProblem(const PortInfo& port, bool isTrq61);

// What to do when the system lists no port of the device: empty where the list is the whole
// answer, else how to name the port.
QString noPortAdvice();

// What decides whether this user may open a device node.
struct AccessFacts {
    QString path;
    QString groupName;  // the group that owns the node (its number when it has no name)
    QString userName;
    bool groupMayReadWrite = false;  // the node's mode lets its group read and write
    bool processHasGroup = false;    // this program runs with that group now
    bool userListedInGroup = false;  // the group database lists the user: takes effect at login
    // The port is, or is taken to be, the TRQ61-7N, which the udev rule is for.
    bool isTrq61 = false;
    bool ruleInstalled = false;  // the udev rule is in place
};

// Where the package installs the udev rule that gives the user at the desktop the TRQ61-7N.
QString udevRulePath();

// Looks the facts up for `path` and the user running this program.
AccessFacts accessFacts(const QString& path, bool isTrq61);

// Tells a user who may not open the port why, and what to do about it.
QString accessProblemText(const AccessFacts& facts);

}  // namespace trq::device
