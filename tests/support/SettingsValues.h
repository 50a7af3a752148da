#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SettingsCatalogue.h"

namespace trq::test {

// Every setting's value, in catalogue order.
inline std::vector<app::Value> snapshot(app::Settings& settings) {
    std::vector<app::Value> values;
    values.reserve(app::catalogue::settingCount());
    for (app::SettingId id = 0; id < app::catalogue::settingCount(); ++id) {
        values.push_back(app::valueOf(settings, id));
    }
    return values;
}

inline std::string show(const app::Value& value) {
    if (const auto* text = std::get_if<QString>(&value)) return '"' + text->toStdString() + '"';
    if (const auto* ticked = std::get_if<bool>(&value)) return *ticked ? "ticked" : "clear";
    return std::to_string(std::get<int>(value));
}

// Fails once for each setting that differs, naming it with both values.
inline void expectSameSettings(app::Settings& actual, app::Settings& expected) {
    for (app::SettingId id = 0; id < app::catalogue::settingCount(); ++id) {
        const app::Value got = app::valueOf(actual, id);
        const app::Value wanted = app::valueOf(expected, id);
        EXPECT_EQ(got, wanted) << app::catalogue::name(id).toStdString() << ": " << show(got)
                               << " instead of " << show(wanted);
    }
}

}  // namespace trq::test
