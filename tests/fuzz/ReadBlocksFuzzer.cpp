// Any bytes as the block frames of a read, 18 bytes each (address, most significant byte first,
// then the 16 data bytes; a shorter rest is left over), from a device that sends any address in
// any order. Taking them in must not crash, and the settings they leave make a write whose
// blocks a device would store and give back in the next read unchanged.
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/ConfigFile.h"
#include "settings/SettingsStore.h"
#include "sim/model/MemoryImage.h"
#include "tests/fuzz/Require.h"
#include "transfer/BlockFrame.h"
#include "transfer/BlockReader.h"
#include "transfer/EventLog.h"
#include "transfer/WriteFrames.h"

namespace {

using namespace trq;
using fuzz::require;
using transfer::BlockFrame;
using transfer::kBlockSize;
using transfer::kFrameSize;

// The settings at program start, made once: making them takes longer than a copy.
const settings::SettingsStore& atStart() {
    static const settings::SettingsStore settings;
    return settings;
}

std::vector<quint16> addresses(const std::vector<BlockFrame>& frames) {
    std::vector<quint16> all;
    for (const BlockFrame& frame : frames) all.push_back(frame.address());
    return all;
}

bool sameFrames(const std::vector<BlockFrame>& one, const std::vector<BlockFrame>& other) {
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](const BlockFrame& a, const BlockFrame& b) { return a.bytes == b.bytes; });
}

// What the device holds after the write and gives back block by block in a read, taken into
// the settings at their start values.
std::vector<BlockFrame> writtenAfterReadBack(const std::vector<BlockFrame>& written) {
    QByteArray image(transfer::kImageSize, '\0');
    for (const BlockFrame& frame : written) {
        sim::storeWrittenBlock(image, frame.address(), frame.data());
    }
    settings::SettingsStore settings = atStart();
    transfer::EventLogLines eventLog;
    transfer::BlockReader reader(settings, eventLog);
    for (int address = 0; address < transfer::kImageSize; address += kBlockSize) {
        reader.take(static_cast<quint16>(address),
                    sim::blockAt(image, static_cast<quint16>(address)));
    }
    return transfer::buildWriteFrames(settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A read starts from the settings as they are at program start.
    settings::SettingsStore settings = atStart();
    transfer::EventLogLines eventLog;
    transfer::BlockReader reader(settings, eventLog);
    for (std::size_t at = 0; at + kFrameSize <= size; at += kFrameSize) {
        BlockFrame frame;
        std::copy_n(data + at, kFrameSize, frame.bytes.begin());
        reader.take(frame.address(), frame.data());
    }
    transfer::eventLogFileBytes(eventLog.lines());
    config::configurationBytes(settings);

    const std::vector<BlockFrame> written = transfer::buildWriteFrames(settings);
    static const std::vector<quint16> writeOrder = [] {
        settings::SettingsStore start = atStart();
        return addresses(transfer::buildWriteFrames(start));
    }();
    require(addresses(written) == writeOrder, "a write sends its blocks in the fixed order");
    require(sameFrames(writtenAfterReadBack(written), written),
            "what a write stores reads back as the same write");
    return 0;
}
