#pragma once

#include <functional>

#include "transfer/MemoryMap.h"

namespace trq::settings {
class Settings;
}
namespace trq::device {
class Clock;
class UsbSerial;
}  // namespace trq::device

namespace trq::transfer {

class DeviceTexts;
class EngineUi;
class EventLogSink;
struct BlockFrame;
struct KeptBytes;
struct StateFlags;

// No device answers slower than this: a block frame, the answer to the write command and an
// echo each take a few milliseconds on the wire at 115200 baud.
inline constexpr int kFrameWaitMs = 1000;
// A block whose echo keeps differing is sent this often before the link counts as lost.
inline constexpr int kWriteBlockAttempts = 5;
// A read gives up after this many good frames without the last one: a device that starts
// over or repeats itself would keep the read going for ever.
inline constexpr int kMostReadFrames = 4 * kReadBlockCount;
// The device's own pauses, as it is built to be driven: it begins its first block within this
// time after the read command, and the read waits it out before it looks for that block ...
inline constexpr int kReadCommandPauseMs = 50;
// ... and after each echo compared, it is given this much before the next block of a write.
inline constexpr int kEchoPauseMs = 5;

enum class TransferOutcome {
    Completed,
    Refused,  // the device did not accept the write command
    // The link failed. ConnFail has run, except when only the answer to the write command
    // could not be read: that ends the write without a message, and the next poll finds out.
    LinkFailed,
};

// The pieces a transfer works with; the connection owns them.
struct TransferContext {
    device::UsbSerial& link;
    device::Clock& clock;
    StateFlags& flags;
    settings::Settings& settings;
    EventLogSink& eventLog;
    // What the last read found of the SMS texts, for a write that leaves them as they were.
    DeviceTexts& deviceTexts;
    EngineUi& ui;
    std::function<void()> connFail;
    // Optional: sees every good block of a read, for a memory image of the device.
    std::function<void(const BlockFrame&)> blockReceived = {};
    // Optional: the device's bytes that a write keeps beyond the settings.
    const KeptBytes* keptBytes = nullptr;
};

// Reads the whole device memory into the settings and the event log.
TransferOutcome Read_Data(const TransferContext& context);

// Writes the settings, report words and timers, every block confirmed by its echo.
TransferOutcome Write_Data(const TransferContext& context);

// One block until its echo matches: 0 confirmed, 2 the link failed (ConnFail has run).
int SendCompareString(const TransferContext& context, const BlockFrame& frame);

}  // namespace trq::transfer
