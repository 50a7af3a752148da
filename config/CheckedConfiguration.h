#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "config/ConfigFile.h"
#include "config/IniReader.h"

namespace trq::settings {
class Settings;
}

namespace trq::config {

// A configuration file as the Open command and trq61ctl take it: parsed, found of its type,
// with what the user is to be told of it.
struct CheckedConfiguration {
    IniReader file;
    QString shownName;
    // Why the file is not taken (it cannot be parsed, fails the type check or holds a number
    // that would be stored as another): nothing of it may be applied.
    std::optional<QString> problem;
    // Facts to tell beside it, whether or not it is taken: read as UTF-8 without a mark.
    QStringList notices;
};

// `content` of the file that `shownName` names; a file that could not be read has none, and
// fails the type check.
CheckedConfiguration checkConfiguration(const QByteArray& content, const QString& shownName);

// Applies a file without a problem (see applyConfiguration) and returns a warning for each
// text it refused for holding a NUL, so that nobody sends the default in the belief that it
// is the file's value.
QStringList applyCheckedConfiguration(const CheckedConfiguration& checked,
                                      settings::Settings& settings,
                                      Missing missing = Missing::AfterNew);

}  // namespace trq::config
