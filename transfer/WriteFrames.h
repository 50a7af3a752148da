#pragma once

#include <QStringList>
#include <vector>

#include "transfer/BlockFrame.h"

namespace trq::settings {
class Settings;
}

namespace trq::transfer {

class DeviceTexts;

inline constexpr int kWriteFrameCount = 239;
inline constexpr int kReportWordCount = 14;

// The words a write sends for the device's status SMS, in the current language.
QStringList reportWords();

// The blocks of a write in their sending order: settings, report words (in the current
// language), timers. Not const:
// reading a number field whose text is not a number puts its minimum into it. An SMS text
// that is still what a read showed of `deviceTexts` goes out in the device's own bytes.
std::vector<BlockFrame> buildWriteFrames(settings::Settings& settings,
                                         const DeviceTexts* deviceTexts = nullptr);

}  // namespace trq::transfer
