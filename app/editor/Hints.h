#pragma once

#include <QString>

#include "settings/Settings.h"

namespace trq::app::editor {

// The hint (tooltip) of a setting control, composed with its input or output number; empty for
// a setting without one here (the access password's hint belongs to the header row).
QString hintOf(settings::SettingId id);

}  // namespace trq::app::editor
