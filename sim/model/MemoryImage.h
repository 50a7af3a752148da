#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <span>

#include "device/Bcd.h"
#include "transfer/MemoryMap.h"

namespace trq::settings {
class Settings;
}

// The device's memory as a flat image: block address = byte offset, events at 4096..8191 and
// the timers at 8192, so the image is exactly what a read returns block by block.
namespace trq::sim {

// Event codes the device logs itself.
namespace event {
inline constexpr quint8 kStart = 0;
inline constexpr quint8 kPcConnected = 84;
inline constexpr quint8 kProgrammingLogin = 86;
}  // namespace event

// Keeps a block the way the device does on a write: the timers written at 4096 go to 8192.
void storeWrittenBlock(QByteArray& image, quint16 address,
                       std::span<const quint8, transfer::kBlockSize> data);

// The 16 data bytes of the block at `address`.
std::span<const quint8, transfer::kBlockSize> blockAt(const QByteArray& image, quint16 address);

// The access password kept in the image: the bytes of its block up to the first zero.
QByteArray imagePassword(const QByteArray& image);

// The slot after the newest event record (by its date and time), or 0 when the log is empty.
int nextEventSlot(const QByteArray& image);

// Writes an event record with the device's clock into `slot`; `packedNumber` may be empty.
void putEvent(QByteArray& image, int slot, const QDateTime& when, quint8 code,
              std::span<const quint8> packedNumber = {});

// The six BCD clock bytes of an event record or a status frame.
std::array<quint8, device::kClockBytes> clockBytes(const QDateTime& when);

// The configuration of the sample device, on top of the start values: Slovak SMS texts (one
// of two lines), six numbers with their permissions, DTMF codes, timers and a schedule.
void fillSampleSettings(settings::Settings& settings);

// A device as installed: the sample configuration as a write leaves it, the build's default
// password, and a few dozen events in the weeks before `now`.
QByteArray sampleImage(const QDateTime& now);

// Loads the image file, or creates it with the sample configuration when it does not exist.
// nullopt with `error` set when the file cannot be read or is not an image.
std::optional<QByteArray> loadOrCreateImage(const QString& path, const QDateTime& now,
                                            QString* error);

// Saves the whole image or nothing (the file holds the password: owner only). nullopt on
// success, else the error.
std::optional<QString> saveImage(const QString& path, const QByteArray& image);

}  // namespace trq::sim
