#pragma once

#include <QString>

// trq61ctl talks to the terminal in UTF-8, whatever code page the files use.
namespace trq::cli {

void printOut(const QString& text);
void printError(const QString& message);

}  // namespace trq::cli
