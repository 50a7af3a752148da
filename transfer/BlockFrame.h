#pragma once

#include <array>
#include <span>

#include "transfer/MemoryMap.h"

namespace trq::transfer {

// One block on the wire: its address, most significant byte first, then its 16 data bytes.
struct BlockFrame {
    std::array<quint8, kFrameSize> bytes{};

    // A frame at `address` with all data bytes zero.
    static BlockFrame at(quint16 address) {
        BlockFrame frame;
        frame.bytes[0] = static_cast<quint8>(address >> 8);
        frame.bytes[1] = static_cast<quint8>(address & 0xFF);
        return frame;
    }

    quint16 address() const { return static_cast<quint16>(bytes[0] << 8 | bytes[1]); }

    std::span<const quint8, kBlockSize> data() const {
        return std::span(bytes).subspan<kAddressBytes, kBlockSize>();
    }
    std::span<quint8, kBlockSize> data() {
        return std::span(bytes).subspan<kAddressBytes, kBlockSize>();
    }
};

}  // namespace trq::transfer
