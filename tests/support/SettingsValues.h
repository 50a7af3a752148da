/*
 * Reads settings through their catalogue ids, which run from 0 without a gap, so a position in the
 * list that snapshot returns is the setting's id and two snapshots can be compared place by place.
 * expectSameSettings walks the same ids over two sets and words a difference with show.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/SettingsCatalogue.h"

namespace trq::test {

// Every setting's value, in catalogue order.
inline std::vector<settings::Value> snapshot(settings::Settings& settings) {
    std::vector<settings::Value> values;
    values.reserve(settings::catalogue::settingCount());
    for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        values.push_back(settings::valueOf(settings, id));
    }
    return values;
}

// A text stands in quotes, so that an empty one still shows as ""; std::get throws if the value is
// neither a text, a flag nor an int.
inline std::string show(const settings::Value& value) {
    if (const auto* text = std::get_if<QString>(&value)) return '"' + text->toStdString() + '"';
    if (const auto* ticked = std::get_if<bool>(&value)) return *ticked ? "ticked" : "clear";
    return std::to_string(std::get<int>(value));
}

// Fails once for each setting that differs, naming it with both values.
inline void expectSameSettings(settings::Settings& actual, settings::Settings& expected) {
    for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        const settings::Value got = settings::valueOf(actual, id);
        const settings::Value wanted = settings::valueOf(expected, id);
        EXPECT_EQ(got, wanted) << settings::catalogue::name(id).toStdString() << ": " << show(got)
                               << " instead of " << show(wanted);
    }
}

}  // namespace trq::test
