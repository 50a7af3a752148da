#pragma once

#include <QString>
#include <optional>

// The access password for the login, checked to fit the device; each failure is told on stderr.
namespace trq::cli {

// The first line of a password file.
std::optional<QString> passwordFromFile(const QString& path);

// The password if it fits the device, else nullopt, told.
std::optional<QString> validPassword(QString password);

// The prompt's text, in the user's language.
QString passwordPrompt();

// Asked for on the controlling terminal (the console on Windows), with the echo off.
std::optional<QString> passwordFromTerminal();

}  // namespace trq::cli
