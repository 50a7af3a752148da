#pragma once

#include <vector>

#include "transfer/BlockFrame.h"

namespace trq::app {
class Settings;
}

namespace trq::transfer {

inline constexpr int kWriteFrameCount = 239;

// The blocks of a write in their sending order: settings, report words, timers. Not const:
// reading a number field whose text is not a number puts its minimum into it.
std::vector<BlockFrame> buildWriteFrames(app::Settings& settings);

}  // namespace trq::transfer
