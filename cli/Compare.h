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
};

// In catalogue order.
std::vector<Difference> differences(settings::Settings& first, settings::Settings& second);

// A value as diff prints it: a text quoted with its line ends and quotes escaped, a flag as
// 1 or 0, a number as it is.
QString valueText(const settings::Value& value);
QJsonValue valueJson(const settings::Value& value);

}  // namespace trq::cli
