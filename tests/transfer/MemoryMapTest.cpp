/*
 * Checks the conversions between values and device bytes: packed telephone numbers, BCD,
 * big-endian words, clock fields and code page 1250 texts. Many cases lie outside the normal range
 * on purpose, since their exact results are part of what is expected. Packing and unpacking are
 * tested apart because they are not inverse for all input.
 */
#include <gtest/gtest.h>

#include "TransferTestSupport.h"
#include "device/Bcd.h"
#include "transfer/MemoryMap.h"

namespace trq::transfer {
namespace {

using device::bcdText;
using device::dateTimeText;
using device::fromBcd;
using device::kClockBytes;
using device::toBcd;
using testing::hexBlock;

// Keeps the first 8 bytes of the 16-byte block that hexBlock makes.
std::array<quint8, kNumberBytes> packed(const char* hex) {
    const auto block = hexBlock(hex);
    std::array<quint8, kNumberBytes> bytes{};
    std::copy_n(block.begin(), kNumberBytes, bytes.begin());
    return bytes;
}

// Digits 1 to 9 are their own code, "0" is A, "+" is B, and 0 fills the rest. "+421905" becomes B
// 4 2 1 9 A 5 and then zeros. Another character gives the low half of its code: a space, 0x20,
// gives 0, and č, 0xE8, gives 8. With at most 15 characters taken, the last half byte stays 0 and
// ends the number.
TEST(TelephoneNumber, PacksToFourBitCodes) {
    const struct {
        const char16_t* number;
        const char* bytes;
    } cases[] = {
        {u"+421905", "B4 21 9A 50 00 00 00 00"},
        {u"0", "A0 00 00 00 00 00 00 00"},
        {u"", "00 00 00 00 00 00 00 00"},
        {u"123456789012345", "12 34 56 78 9A 12 34 50"},
        {u"1234567890123456", "12 34 56 78 9A 12 34 50"},  // the 16th character is dropped
        {u"0+0+", "AB AB 00 00 00 00 00 00"},              // a "+" is coded alike anywhere
        {u"12 34", "12 03 40 00 00 00 00 00"},             // code 0 mid-number: the code mod 16
        {u"č", "80 00 00 00 00 00 00 00"},                 // E8 in code page 1250
    };
    for (const auto& c : cases) {
        const QString number = QString::fromUtf16(c.number);
        SCOPED_TRACE(number.toStdString());
        EXPECT_EQ(packTelephoneNumber(number), packed(c.bytes));
    }
}

// Code A reads as "0" and B as "+"; C to F give the characters "<", "=", ">" and "?". Since code 0
// ends the number, "12 34" packed as 12 03 40 would come back as "12".
TEST(TelephoneNumber, UnpacksUpToTheFirstEndCode) {
    const struct {
        const char* bytes;
        const char* number;
    } cases[] = {
        {"B4 21 9A 50 00 00 00 00", "+421905"},
        {"00 00 00 00 00 00 00 00", ""},
        {"12 03 45 00 00 00 00 00", "12"},
        {"01 23 00 00 00 00 00 00", ""},
        {"12 34 56 78 9A BC DE F1", "1234567890+<=>?1"},  // no end code: all 16
        {"C0 00 00 00 00 00 00 00", "<"},
        {"AA AA AA AA AA AA AA A0", "000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(unpackTelephoneNumber(packed(c.bytes)), QString::fromLatin1(c.number));
    }
}

// The tens times 16 plus the units, cut to 8 bits: 165 is 16 * 16 + 5 = 261, which leaves 5. For
// 2147483647 the tens times 16 exceed an int, but only 214748364 mod 16 = 12 counts, so the result
// is C7. -5 has no tens and gives 256 - 5 = FB.
TEST(Bcd, WritesWithTheArithmeticOfTheEncodingCutToAByte) {
    const struct {
        int value;
        quint8 bcd;
    } cases[] = {{0, 0x00},  {9, 0x09},   {10, 0x10},  {23, 0x23}, {31, 0x31},
                 {99, 0x99}, {100, 0xA0}, {165, 0x05}, {-5, 0xFB}, {2147483647, 0xC7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(toBcd(c.value), c.bcd);
    }
}

// The value is high half * 10 + low half, so 0xBC is 11 * 10 + 12 = 122, while the text shows each
// half as one character counted on from "0".
TEST(Bcd, ReadsEachHalfAsZeroToFifteen) {
    const struct {
        quint8 bcd;
        int value;
        const char* text;
    } cases[] = {{0x00, 0, "00"},   {0x09, 9, "09"},   {0x31, 31, "31"}, {0x0A, 10, "0:"},
                 {0xA0, 100, ":0"}, {0xBC, 122, ";<"}, {0xFF, 165, "??"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bcd);
        EXPECT_EQ(fromBcd(c.bcd), c.value);
        EXPECT_EQ(bcdText(c.bcd), QString::fromLatin1(c.text));
    }
}

// 70000 - 65536 = 4464, which is 0x1170; reading back is unsigned, so -1 returns as 65535.
TEST(BigEndian16, KeepsTheLowSixteenBitsMostSignificantFirst) {
    const struct {
        int value;
        std::array<quint8, 2> bytes;
        quint16 readBack;
    } cases[] = {{0, {0x00, 0x00}, 0},         {300, {0x01, 0x2C}, 300},
                 {65535, {0xFF, 0xFF}, 65535}, {65536, {0x00, 0x00}, 0},
                 {70000, {0x11, 0x70}, 4464},  {-1, {0xFF, 0xFF}, 65535}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(toBigEndian16(c.value), c.bytes);
        EXPECT_EQ(fromBigEndian16(c.bytes), c.readBack);
    }
}

// The clock bytes come year first and the text day first; blanks is the number of spaces between
// date and time. Year 70 belongs to 1970, but 69 and 71 to the 2000s.
TEST(DateTime, DayMonthCenturyYearThenTime) {
    const struct {
        std::array<quint8, kClockBytes> clock;
        int blanks;
        const char* text;
    } cases[] = {
        {{0x25, 0x03, 0x14, 0x09, 0x05, 0x07}, 3, "14.03.2025   09:05:07"},
        {{0x24, 0x03, 0x05, 0x14, 0x22, 0x10}, 2, "05.03.2024  14:22:10"},
        {{0x70, 0x01, 0x01, 0x00, 0x00, 0x00}, 2, "01.01.1970  00:00:00"},
        {{0x69, 0x12, 0x31, 0x23, 0x59, 0x59}, 2, "31.12.2069  23:59:59"},
        {{0x71, 0x1A, 0x3F, 0x0B, 0xC0, 0xDE}, 2, "3?.1:.2071  0;:<0:=>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateTimeText(c.clock, c.blanks), QString::fromLatin1(c.text));
    }
}

// A field without a zero is text to its last byte, and what follows a zero, here 0x42, is ignored.
// In the other direction a character that code page 1250 lacks becomes a single "?".
TEST(DeviceText, EndsAtTheFirstZeroOrTheFieldsEnd) {
    const std::array<quint8, 4> whole{0x41, 0xE8, 0x9E, 0xBE};
    const std::array<quint8, 4> ended{0x41, 0x00, 0x42, 0x00};
    EXPECT_EQ(deviceText(whole), QString::fromUtf8("Ačžľ"));
    EXPECT_EQ(deviceText(ended), QStringLiteral("A"));
    EXPECT_EQ(deviceBytes(QString::fromUtf8("Ačø日")), QByteArray("A\xE8??"));
}

}  // namespace
}  // namespace trq::transfer
