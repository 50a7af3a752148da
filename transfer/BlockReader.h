#pragma once

#include <array>
#include <span>

#include "transfer/MemoryMap.h"

namespace trq::settings {
class Settings;
}

namespace trq::transfer {

class DeviceTexts;
class EventLogSink;

// Takes the blocks of one read into the settings and the event log, each by its address.
class BlockReader {
  public:
    // `deviceTexts`, if given, learns each SMS text's bytes as the device holds them.
    BlockReader(settings::Settings& settings, EventLogSink& eventLog,
                DeviceTexts* deviceTexts = nullptr);

    // A block that sets nothing is passed over.
    void take(quint16 address, std::span<const quint8, kBlockSize> data);

  private:
    void takeTextBlock(const Region& region, quint16 address,
                       std::span<const quint8, kBlockSize> data);

    settings::Settings& settings_;
    EventLogSink& eventLog_;
    DeviceTexts* deviceTexts_;
    // The blocks of the text areas meet here. Kept across texts: a text is whole only when all
    // 8 blocks of its area have come, in ascending order.
    std::array<quint8, kTextAreaSize> textBuffer_{};
};

}  // namespace trq::transfer
