#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <span>

namespace trq::device {

class Clock;
class UsbSerial;

inline constexpr int kFrameLength = 16;
using Frame = std::array<quint8, kFrameLength>;

// The device's line: 115200 baud, 8 data bits, 1 stop bit, no parity.
inline constexpr quint32 kBaudRate = 115200;
// The bridge's read and write timeouts, as the device is driven: the longest one driver call
// blocks. A frame of 18 bytes takes 1.6 ms on the wire.
inline constexpr quint32 kLinkTimeoutMs = 75;
// WaitResp looks at the receive queue this often; the bounds of the connection's answers are
// counted in these looks.
inline constexpr int kWaitRespPauseMs = 10;

// The first byte of a command frame; the frame is 16 copies of it.
namespace code {
inline constexpr quint8 kIdentify = 0x05;
inline constexpr quint8 kStatusPoll = 0x06;
inline constexpr quint8 kAck = 0x06;
inline constexpr quint8 kNak = 0x15;
inline constexpr quint8 kWrite = 0x0E;
inline constexpr quint8 kRead = 0x0F;
}  // namespace code

// Two separate constants that happen to share a text: what the bridge is opened by, and what
// the device calls itself in its identification answer.
inline constexpr char kUsbDescription[] = "TRQ61-7N";
inline constexpr char kModelName[] = "TRQ61-7N";
inline constexpr int kModelNameLength = 8;

inline constexpr int kPasswordLength = 15;

Frame commandFrame(quint8 code);

// Writes a one-code command frame; returns the driver status.
int SendResp(UsbSerial& link, quint8 code);

// The code of an answer whose 16 bytes are all equal, else 0.
quint8 WhatResp(std::span<const quint8, kFrameLength> frame);

// Polls every kWaitRespPauseMs until `count` bytes wait or the tries are spent; returns the count
// at the last look, which is one more look after the loop.
quint32 WaitResp(UsbSerial& link, Clock& clock, quint32 count, quint32 tries);

// The password as code page 1250 bytes and one zero byte, at most 15 characters.
QByteArray passwordFrame(const QString& password);

// Reads `count` waiting bytes: the first 16 over the frame from byte 0 (the rest of the frame
// keeps what it held), the surplus read and dropped so that it cannot pose as the next answer.
// Returns the driver status and the number of bytes read.
int readIntoFrame(UsbSerial& link, Frame& frame, quint32 count, quint32* received);

// A bounded wait for the transfers: true once `count` bytes wait; false when the time is up or
// the driver reports a failure, which a transfer treats as a lost link.
bool waitForBytes(UsbSerial& link, Clock& clock, quint32 count, qint64 deadlineMs,
                  quint32* waiting);

}  // namespace trq::device
