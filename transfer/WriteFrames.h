#pragma once

#include <QByteArray>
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

// What a device holds, for a write that is to change its settings and nothing else: every
// byte that no setting covers (the zeros after a text's end and the padding beyond them, the
// unused bytes of the schedule and timers blocks, the schedule's copy, the report words unless
// `reportWords` chooses them) goes back to the device as the read brought it.
struct KeptBytes {
    QByteArray image;  // a read's memory image: kImageSize bytes at their block addresses
    // The report words of the current language replace the device's.
    bool reportWords = false;
};

// The blocks of a write in their sending order: settings, report words (in the current
// language), timers; with `kept`, the bytes beyond the settings are the device's own. Not const:
// reading a number field whose text is not a number puts its minimum into it. An SMS text
// that is still what a read showed of `deviceTexts` goes out in the device's own bytes.
std::vector<BlockFrame> buildWriteFrames(settings::Settings& settings,
                                         const DeviceTexts* deviceTexts = nullptr,
                                         const KeptBytes* kept = nullptr);

}  // namespace trq::transfer
