#pragma once

#include <vector>

#include "transfer/BlockFrame.h"

namespace trq::settings {
class Settings;
}

namespace trq::transfer {

inline constexpr int kWriteFrameCount = 239;

// The blocks of a write in their sending order: settings, report words, timers. Not const:
// reading a number field whose text is not a number puts its minimum into it.
std::vector<BlockFrame> buildWriteFrames(settings::Settings& settings);

}  // namespace trq::transfer
