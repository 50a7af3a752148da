/*
 * Stacks the optional trace and the front end's optional layer over the port and runs the
 * connection steps on the topmost link. Each tick makes one step and reports it, and passwords go
 * through the same link, so the trace has to be told before one is written.
 */
#include "connection/Session.h"

#include "device/PortLink.h"
#include "device/Process.h"
#include "device/Protocol.h"

namespace trq::connection {

namespace {
device::UsbSerial& layered(device::UsbSerial& below, const Session::LinkLayer& layer) {
    return layer ? layer(below) : below;
}
}  // namespace

void sendPassword(device::UsbSerial& link, const QString& password) {
    QByteArray frame = device::passwordFrame(password);
    quint32 written = 0;
    link.write(reinterpret_cast<const quint8*>(frame.data()), static_cast<quint32>(frame.size()),
               &written);
    // The frame holds the password, so it is overwritten before its memory is released; the
    // caller's string is untouched.
    device::wipeMemory(frame.data(), static_cast<std::size_t>(frame.size()));
}

// Members initialize in declaration order: trace_ must exist before link_ refers to it, and link_
// before connection_ takes it. With both present, a write passes layer, trace, then port, so the
// trace records only what the layer lets through.
Session::Session(device::PortLink& port, device::Clock& clock, transfer::StateFlags& flags,
                 settings::Settings& settings, transfer::EventLogSink& eventLog,
                 transfer::EngineUi& ui, QIODevice* trace, const LinkLayer& layer)
    : port_(port),
      clock_(clock),
      trace_(trace ? std::make_unique<TraceLink>(port, clock, *trace) : nullptr),
      link_(layered(trace_ ? static_cast<device::UsbSerial&>(*trace_) : port, layer)),
      connection_(link_, clock, flags, settings, eventLog, ui) {}

Session::Step Session::tick() {
    connection_.TimerUSBcommTimer();
    return connection_.lastStep();
}

device::DeviceIdentity Session::deviceIdentity(const QDateTime& readAt) const {
    // Before any identification answer the model is empty.
    return {QString::fromLatin1(connection_.lastIdentification()), port_.serialNumber(),
            port_.portPath(), readAt};
}

void Session::sendPassword(const QString& password) {
    // Must directly precede the send, because the mark applies to whichever write comes next.
    if (trace_) trace_->hideNextWrite();
    connection::sendPassword(link_, password);
}

void Session::flushTrace() {
    if (trace_) trace_->flush();
}

}  // namespace trq::connection
