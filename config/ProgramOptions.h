#pragma once

#include <QCommandLineOption>

namespace trq::config {

// The help and version options of the window and the simulator, worded here rather than by
// Qt, whose words follow the Qt a program is built on (and whose --help-all lists Qt's own
// options): the manual pages are made of this help and must not change with Qt.
const QCommandLineOption& helpOption();
// -V, as in trq61ctl, where -v is --verbose.
const QCommandLineOption& versionOption();

}  // namespace trq::config
