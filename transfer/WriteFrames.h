#pragma once

#include <QStringList>
#include <vector>

#include "transfer/BlockFrame.h"

namespace trq::settings {
class Settings;
}

namespace trq::transfer {

inline constexpr int kWriteFrameCount = 239;
inline constexpr int kReportWordCount = 14;

// The words a write sends for the device's status SMS, in the current language.
QStringList reportWords();

// The blocks of a write in their sending order: settings, report words (in the current
// language), timers. Not const:
// reading a number field whose text is not a number puts its minimum into it.
std::vector<BlockFrame> buildWriteFrames(settings::Settings& settings);

}  // namespace trq::transfer
