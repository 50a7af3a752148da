#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

#include "connection/Connection.h"
#include "connection/TraceLink.h"
#include "device/DeviceIdentity.h"

namespace trq::device {
class Clock;
class PortLink;
}  // namespace trq::device

namespace trq::connection {

// Sends the login's password frame on `link`; its bytes are wiped once sent.
void sendPassword(device::UsbSerial& link, const QString& password);

// The device behind a front end: the port and the clock it is given, the connection steps on
// them and, when asked for, a trace of every byte. The window and trq61ctl each hold one.
class Session {
  public:
    using Step = Connection::Step;
    // A layer of the front end's own over the (traced) port, such as trq61ctl's write guard:
    // given the link below, the link the steps use.
    using LinkLayer = std::function<device::UsbSerial&(device::UsbSerial& below)>;

    // `trace`, when given, takes the trace lines; it must outlive the session.
    Session(device::PortLink& port, device::Clock& clock, transfer::StateFlags& flags,
            settings::Settings& settings, transfer::EventLogSink& eventLog, transfer::EngineUi& ui,
            QIODevice* trace = nullptr, const LinkLayer& layer = {});

    device::PortLink& port() { return port_; }
    device::Clock& clock() { return clock_; }
    Connection& connection() { return connection_; }
    // The port as the steps use it: through the trace when there is one, and the layer.
    device::UsbSerial& link() { return link_; }

    // Runs one connection step, as a tick of the connection timer does.
    Step tick();

    // The device logged into, as the report names it, read at `readAt`.
    device::DeviceIdentity deviceIdentity(const QDateTime& readAt) const;

    // The login's password frame, kept out of the trace.
    void sendPassword(const QString& password);

    // Writes the trace lines not written yet.
    void flushTrace();

  private:
    device::PortLink& port_;
    device::Clock& clock_;
    std::unique_ptr<TraceLink> trace_;
    device::UsbSerial& link_;
    Connection connection_;
};

}  // namespace trq::connection
