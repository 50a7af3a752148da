#pragma once

#include <array>
#include <span>

#include "transfer/MemoryMap.h"

namespace trq::settings {
class Settings;
}

namespace trq::transfer {

class EventLogSink;

// Takes the blocks of one read into the settings and the event log, each by its address.
class BlockReader {
  public:
    BlockReader(settings::Settings& settings, EventLogSink& eventLog);

    // A block that sets nothing is passed over.
    void take(quint16 address, std::span<const quint8, kBlockSize> data);

  private:
    void takeTextBlock(const Region& region, quint16 address,
                       std::span<const quint8, kBlockSize> data);

    settings::Settings& settings_;
    EventLogSink& eventLog_;
    // The blocks of the text areas meet here. Kept across texts: a text is whole only when all
    // 8 blocks of its area have come, in ascending order.
    std::array<quint8, kTextAreaSize> textBuffer_{};
};

}  // namespace trq::transfer
