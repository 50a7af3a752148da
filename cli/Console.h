#pragma once

#include <QByteArray>
#include <QString>

#include "device/PortDiscovery.h"

// trq61ctl talks to the terminal in UTF-8, whatever code page the files use.
namespace trq::cli {

void printOut(const QString& text);
void printError(const QString& message);

// The system's error number for the first text printOut could not write, or 0.
int standardOutputError();

// Bytes from outside (a device on the wrong port) as text that cannot steer the terminal:
// printable ASCII as it is, a backslash and every other byte escaped as \xNN.
QString escapedBytes(const QByteArray& bytes);

// A port of `ports` as its lines show it; its USB texts come from the device, so are escaped.
QString listedPort(const device::PortInfo& port, bool isTrq61);

}  // namespace trq::cli
