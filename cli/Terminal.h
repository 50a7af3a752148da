#pragma once

#include <QString>
#include <cstdio>

// The platform's side of the standard streams.
namespace trq::cli {

// Before any input or output: the streams carry bytes as they are (Windows would otherwise
// turn each LF of a configuration written to a pipe into CR LF).
void prepareStandardStreams();

// Whether the stream is a terminal (a console on Windows), which gets escaped text and a bar.
bool isTerminal(std::FILE* stream);

// Writes all of the text and flushes: to a file or a pipe as UTF-8, to a terminal in the way
// it shows every letter (on Windows in UTF-16, whatever the console's code page). False when
// not all of it was written.
bool writeText(std::FILE* stream, const QString& text);

// Qt's platform plugin that the report lays out its PDF on, which needs no screen.
extern const char kReportPlatform[];

}  // namespace trq::cli
