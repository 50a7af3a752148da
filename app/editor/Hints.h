#pragma once

#include <QString>

#include "settings/Settings.h"

namespace trq::app::editor {

// The hint (tooltip) of a setting control, composed with its input or output number; empty for
// a setting without one here (the access password's hint belongs to the header row).
// In the current language.
QString hintOf(settings::SettingId id);

// The name of telephone number `row` + 1 for a screen reader: "Číslo 5".
QString numberName(int row);

}  // namespace trq::app::editor
