#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "cli/Compare.h"
#include "settings/SettingsCatalogue.h"

// The settings that get names and set changes, as the user gives them on the command line.
namespace trq::cli {

// The settings whose names come closest to `typed`, best first: the same name in other letter
// case or with leading zeros, the setting of a configuration file key (PWD, DA, HA), names
// that begin with it or hold it, names a few letters away.
QStringList nearestNames(QStringView typed);

// Why `typed` names no setting, with the nearest names.
QString unknownSettingProblem(QStringView typed);

// The setting of each name, or the usage problems, a line each, of those that name none.
std::variant<std::vector<settings::SettingId>, QString> namedSettings(const QStringList& names);

struct Assignment {
    settings::SettingId id;
    settings::Value value;
    // Empty, or why the window's field would not have let a person type the text.
    QString warning;
};

// NAME=VALUE each, the value spelt as in a configuration file (what get prints); or the usage
// problems, a line each, of those that are refused, with their reasons. A permission takes 1 or
// 0 and a number field a decimal number within its range. A text is taken whole, as from a
// file or the device, so that whatever get printed goes back: only a zero byte or a character
// that code page 1250 lacks is refused, and what the field's keys or length would not have let
// a person type is warned of. A name may be given once; the access password not at all.
std::variant<std::vector<Assignment>, QString> parseAssignments(const QStringList& arguments);

// "NAME: old → new" a line, or the words that nothing changes.
QString changesText(const std::vector<Difference>& changes);
// [{"name", "old", "new"}, ...]
QJsonArray changesJson(const std::vector<Difference>& changes);

}  // namespace trq::cli
