#pragma once

#include <QString>
#include <optional>

// The access password for the login, checked to fit the device; each failure is told on stderr.
namespace trq::cli {

// The first line of a password file.
std::optional<QString> passwordFromFile(const QString& path);

// Asked for on the controlling terminal.
std::optional<QString> passwordFromTerminal();

}  // namespace trq::cli
