#pragma once

#include <QJsonValue>
#include <QString>
#include <vector>

#include "settings/SettingsCatalogue.h"

namespace trq::cli {

// A setting that two sets of settings hold at different values.
struct Difference {
    QString name;
    settings::Value first;
    settings::Value second;
    // The access password: its values are never printed, only that it differs.
    bool secret = false;
};

// In catalogue order.
std::vector<Difference> differences(settings::Settings& first, settings::Settings& second);

// A value as diff prints it: a text quoted with its line ends and quotes escaped, a flag as
// 1 or 0, a number as it is.
QString valueText(const settings::Value& value);
QJsonValue valueJson(const settings::Value& value);
// The two values as text with `between` them, or for the access password the words that it is
// not shown.
QString valuesText(const Difference& difference, const QString& between);
// The two values in JSON; null for the access password.
QJsonValue firstJson(const Difference& difference);
QJsonValue secondJson(const Difference& difference);

}  // namespace trq::cli
