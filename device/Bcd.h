#pragma once

#include <QString>
#include <span>

// The device gives its numbers and its clock in binary-coded decimal, in the status frame as in
// its memory.
namespace trq::device {

inline constexpr int kClockBytes = 6;  // year, month, day, hour, minute, second, all BCD

// Tens in the high half, units in the low half, with this arithmetic even for a value beyond
// 0..99, cut to a byte.
quint8 toBcd(int value);
// Each half taken as 0..15.
int fromBcd(quint8 bcd);
// Two characters, tens first: "0" plus each half, so a half above 9 shows as ":" to "?".
QString bcdText(quint8 bcd);
// "DD.MM.CCYY", `blanks` blanks, "HH:MM:SS"; the century is 19 only for the year byte 0x70.
QString dateTimeText(std::span<const quint8, kClockBytes> clock, int blanks);

}  // namespace trq::device
