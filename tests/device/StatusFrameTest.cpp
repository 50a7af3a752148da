/*
 * Checks how the bytes of a status frame become the date, lamps, voltage, signal and SIM state to
 * be shown. Each test starts from one ordinary frame, replaces the bytes it is about, and compares
 * the matching part of the decoded view, including values outside the usual range.
 */
#include <gtest/gtest.h>

#include "device/StatusFrame.h"

namespace trq::device {
namespace {

using Frame = std::array<quint8, kFrameLength>;

// A frame of a device on a 12 V supply, all inputs open, outputs off, full signal, SIM OK.
Frame frame(std::initializer_list<std::pair<int, quint8>> bytes) {
    // Bytes 0 to 5 are year, month, day, hour, minute and second with one decimal digit in each
    // half byte. Byte 6 holds the lamps, 7 the voltage, 8 the signal and 9 the SIM state.
    Frame f{0x25, 0x03, 0x14, 0x09, 0x05, 0x07, 0x00, 70, 0x25, 0x00};
    // The position is not checked, so it must lie below kFrameLength.
    for (const auto& [at, value] : bytes) f[at] = value;
    return f;
}

TEST(StatusFrame, DateAndTimeWithThreeBlanks) {
    // Year 70 alone becomes 1970; 69 and 71 both fall in the 2000s. Half bytes above 9 are not
    // rejected but go on through the character table from '0': 0x3F gives "3?" and 0xA0 gives
    // ":0".
    const struct {
        Frame frame;
        const char* text;
    } cases[] = {
        {frame({}), "14.03.2025   09:05:07"},
        {frame({{0, 0x70}}), "14.03.1970   09:05:07"},
        {frame({{0, 0x69}}), "14.03.2069   09:05:07"},
        {frame({{0, 0x71}}), "14.03.2071   09:05:07"},
        {frame({{2, 0x3F}, {4, 0xA0}}), "3?.03.2025   09::0:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeStatusFrame(c.frame).dateTime, QString::fromLatin1(c.text));
    }
}

TEST(StatusFrame, LampsFollowTheBitsOfByteSix) {
    // Bits 7 down to 3 are inputs 1 to 5, bits 2 and 1 are outputs 1 and 2. So 0x50, bits 6 and 4,
    // closes inputs 2 and 4.
    const struct {
        quint8 byte;
        std::array<bool, kStatusInputs> closed;
        std::array<bool, kStatusOutputs> on;
    } cases[] = {
        {0x00, {false, false, false, false, false}, {false, false}},
        {0x80, {true, false, false, false, false}, {false, false}},
        {0x08, {false, false, false, false, true}, {false, false}},
        {0x04, {false, false, false, false, false}, {true, false}},
        {0x02, {false, false, false, false, false}, {false, true}},
        {0x01, {false, false, false, false, false}, {false, false}},  // bit 0 is not shown
        {0xFF, {true, true, true, true, true}, {true, true}},
        {0x50, {false, true, false, true, false}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        const StatusView view = decodeStatusFrame(frame({{6, c.byte}}));
        EXPECT_EQ(view.inputClosed, c.closed);
        EXPECT_EQ(view.outputOn, c.on);
    }
}

TEST(StatusFrame, VoltageIsUsbUpToTenElseTenthsWithAComma) {
    // Above 10 the tenths of a volt are the byte plus 50: 11 gives 61, shown as "6,1", and 255
    // gives 305. Up to 10 there is no number at all.
    const struct {
        quint8 byte;
        const char* text;
        std::optional<int> tenths;
    } cases[] = {
        {0, "USB", {}}, {10, "USB", {}}, {11, "6,1", 61}, {70, "12,0", 120}, {255, "30,5", 305}};
    for (const auto& c : cases) {
        const StatusView view = decodeStatusFrame(frame({{7, c.byte}}));
        EXPECT_EQ(view.voltage, QString::fromLatin1(c.text)) << int(c.byte);
        EXPECT_EQ(view.voltageTenths, c.tenths) << int(c.byte);
    }
}

TEST(StatusFrame, SignalIsLimitedToTheGaugeAndColouredByBand) {
    // The signal is ten times the high half byte plus the low one, cut to 25: 0x0F gives 15, 0xFF
    // gives 165 and so 25. Red ends at 5 and yellow at 12.
    const struct {
        quint8 byte;
        int signal;
        Colour colour;
    } cases[] = {{0x00, 0, Colour::Red},     {0x05, 5, Colour::Red},    {0x06, 6, Colour::Yellow},
                 {0x12, 12, Colour::Yellow}, {0x13, 13, Colour::Green}, {0x25, 25, Colour::Green},
                 {0x30, 25, Colour::Green},  {0x0F, 15, Colour::Green}, {0xFF, 25, Colour::Green}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        const StatusView view = decodeStatusFrame(frame({{8, c.byte}}));
        EXPECT_EQ(view.signal, c.signal);
        EXPECT_EQ(view.signalColour, c.colour);
    }
}

TEST(StatusFrame, SimStateTextAndColour) {
    const struct {
        quint8 byte;
        std::optional<const char*> text;
        Colour colour;
    } cases[] = {{0, "OK", Colour::Green},       {1, "NO SIM", Colour::Red},
                 {2, "NO LTE SIM", Colour::Red}, {3, "PIN", Colour::Red},
                 {4, std::nullopt, Colour::Red}, {255, std::nullopt, Colour::Red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        const StatusView view = decodeStatusFrame(frame({{9, c.byte}}));
        // Stops here on a mismatch, since the text is dereferenced below.
        ASSERT_EQ(view.simText.has_value(), c.text.has_value());
        if (c.text) {
            EXPECT_EQ(*view.simText, QString::fromLatin1(*c.text));
        }
        EXPECT_EQ(view.simColour, c.colour);
    }
}

}  // namespace
}  // namespace trq::device
