#include "device/Bcd.h"

#include <algorithm>

namespace trq::device {

namespace {

constexpr char kDigitBase = '0';
constexpr int kCenturyNineteenYear = 0x70;

void appendBcd(QString& text, quint8 bcd) {
    text += QChar(kDigitBase + (bcd >> 4));
    text += QChar(kDigitBase + (bcd & 0x0F));
}

}  // namespace

quint8 toBcd(int value) {
    // Unsigned, so that a huge typed value wraps instead of overflowing; the low byte is the same.
    return static_cast<quint8>(static_cast<quint32>(value / 10) * 16u +
                               static_cast<quint32>(value % 10));
}

int fromBcd(quint8 bcd) { return (bcd >> 4) * 10 + (bcd & 0x0F); }

QString bcdText(quint8 bcd) {
    QString text;
    appendBcd(text, bcd);
    return text;
}

QString dateTimeText(std::span<const quint8, kClockBytes> clock, int blanks) {
    const quint8 year = clock[0];
    // Built in place: an event read makes 256 of these.
    QString text;
    text.reserve(std::max(blanks, 0) + 18);
    appendBcd(text, clock[2]);
    text += u'.';
    appendBcd(text, clock[1]);
    text += u'.';
    text += year == kCenturyNineteenYear ? u"19" : u"20";
    appendBcd(text, year);
    for (int blank = 0; blank < blanks; ++blank) text += u' ';
    appendBcd(text, clock[3]);
    text += u':';
    appendBcd(text, clock[4]);
    text += u':';
    appendBcd(text, clock[5]);
    return text;
}

}  // namespace trq::device
