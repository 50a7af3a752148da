#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "device/PortDiscovery.h"

// trq61ctl talks to the terminal in UTF-8, whatever code page the files use.
namespace trq::cli {

void printOut(const QString& text);

// Whether standard output is a terminal, as the program's entry finds it (isatty): printOut
// spells out what does not show only there. Not a terminal until told.
void setOutputIsTerminal(bool terminal);
void printError(const QString& message);

// The system's error number for the first text printOut could not write, or 0.
int standardOutputError();

// Everything printed on a terminal passes here, so that no text from a device, a file or the
// command line can steer it: a character that does not show (a control or format character,
// a code that code page 1250 leaves undefined) is written \xNN, or \uNNNN and \UNNNNNNNN
// beyond Latin-1; the line end LF stays. printError always escapes, and printOut does when
// standard output is a terminal, so that what a pipe gets (get's values for set) stays whole.
QString escapedText(QStringView text);

// Bytes from outside (a device on the wrong port) as text that cannot steer the terminal:
// printable ASCII as it is, a backslash and every other byte escaped as \xNN.
QString escapedBytes(const QByteArray& bytes);

// A port of `ports` as its lines show it; its USB texts come from the device, so are escaped.
QString listedPort(const device::PortInfo& port, bool isTrq61);

}  // namespace trq::cli
