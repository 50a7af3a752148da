/*
 * These tests build the frames of a write from a settings store and check which block goes to
 * which address and what it holds. The first pins the order of the addresses; the later ones look
 * blocks up by address and compare whole blocks, so padding and cut-off ends are covered too. The
 * last two hand in an image of the device, whose bytes must survive wherever no setting covers
 * them.
 */
#include <gtest/gtest.h>

#include <map>

#include "TransferTestSupport.h"
#include "settings/SettingsStore.h"
#include "transfer/WriteFrames.h"

namespace trq::transfer {
namespace {

using testing::Block;
using testing::hexBlock;
using testing::setting;
using testing::textBlock;

// The map sorts by address and lets a later frame replace an earlier one at the same address, so
// the order of sending has to be tested on the frames themselves. Without kept bytes, whatever no
// setting fills is expected as zero.
std::map<quint16, Block> framesByAddress(settings::Settings& settings,
                                         const KeptBytes* kept = nullptr) {
    std::map<quint16, Block> blocks;
    for (const BlockFrame& frame : buildWriteFrames(settings, nullptr, kept)) {
        const auto data = frame.data();
        std::copy(data.begin(), data.end(), blocks[frame.address()].begin());
    }
    return blocks;
}

// The ranges hold 64, 112, 34, 28 and 1 blocks, 239 in all. Nothing goes out between 3344 and 3584
// or between 4016 and 4096, so a change of the memory map has to change both this list and
// kWriteFrameCount.
TEST(WriteFrames, GoOutInTheOrderOfTheGauge) {
    // The gauge runs through 0..1008, 1024..2800, 2816..3344, 3584..4016 and 4096.
    std::vector<quint16> expected;
    for (const auto& [first, last] :
         {std::pair{0, 1008}, {1024, 2800}, {2816, 3344}, {3584, 4016}, {4096, 4096}}) {
        for (int address = first; address <= last; address += kBlockSize) {
            expected.push_back(static_cast<quint16>(address));
        }
    }
    settings::SettingsStore settings;
    std::vector<quint16> addresses;
    for (const BlockFrame& frame : buildWriteFrames(settings)) {
        addresses.push_back(frame.address());
    }
    EXPECT_EQ(addresses.size(), std::size_t{kWriteFrameCount});
    EXPECT_EQ(addresses, expected);
}

TEST(WriteFrames, CarryTheEncodedSettings) {
    settings::SettingsStore settings;
    settings::applyInitial(settings, settings::catalogue::Phase::AfterNew);
    // Several texts are there to be cut. PN128 has 16 digits where 15 fit, so it ends up with the
    // same bytes as PN127, and the 16 characters of DTMF_O1_1 lose the last one to the closing
    // zero.
    const struct {
        const char* name;
        const char16_t* text;
    } texts[] = {
        {"PN1", u"+421905"},
        {"PN127", u"123456789012345"},
        {"PN128", u"1234567890123456"},
        {"SMS_IN1_1", u"Ahoj\r\nč"},
        {"SMS_IN5_2", u"Zopnutý vstup 5"},
        {"SMS_O1_2", u"Vyp"},
        {"DTMF_O1_1", u"*#0123456789*#01"},
        {"DTMF_O2_2", u"12"},
        {"EditPassword", u"Heslo ľšč"},
    };
    for (const auto& t : texts) settings.setText(setting(t.name), QString::fromUtf16(t.text));
    // Flag n of a bit map is bit (n - 1) % 8 of byte (n - 1) / 8. Box 17 is thus bit 0 of the
    // third byte, and box 128 the top bit of the sixteenth.
    for (const char* box :
         {"CAIN3_17", "CNIN1_1", "SNIN5_128", "SSOUT2_9", "RSOUT1_8", "DSOUT2_1", "SSMS_128"}) {
        settings.setFlag(setting(box), true);
    }
    settings.setNumber(setting("CSpinEditAutoDay"), 5);
    settings.setNumber(setting("CSpinEditAutoHour"), 23);
    settings.setNumber(setting("Time_IN_1"), 300);
    settings.setNumber(setting("Time_IN_5"), 65535);
    // Typed, still in the field: the write takes the value as typed and cuts it to 16 bits.
    settings.numberField(setting("Time_O_2")).setText(QStringLiteral("70000"));

    // A phone number takes 8 bytes, a digit per half byte, with B for '+' and A for the digit 0,
    // since 0 itself fills the rest: "+421905" becomes B4 21 9A 50. PN127 therefore starts at 126
    // * 8 = 1008. Timers are two bytes, high byte first: 300 is 01 2C, and 70000 cut to 16 bits is
    // 4464, or 11 70.
    const struct {
        quint16 address;
        Block data;
    } cases[] = {
        {0, hexBlock("B4 21 9A 50 00 00 00 00 00 00 00 00 00 00 00 00")},
        {16, hexBlock("")},
        {1008, hexBlock("12 34 56 78 9A 12 34 50 12 34 56 78 9A 12 34 50")},
        {1024, hexBlock("41 68 6F 6A 0D 0A E8")},
        {1040, hexBlock("")},
        {2176, hexBlock("5A 6F 70 6E 75 74 FD 20 76 73 74 75 70 20 35")},
        {2432, textBlock(QStringLiteral("Vyp"))},
        {2848, hexBlock("00 00 01")},
        {2896, hexBlock("01")},
        {3120, hexBlock("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80")},
        {3152, hexBlock("00 01")},
        {3168, hexBlock("80")},
        {3216, hexBlock("01")},
        {3232, hexBlock("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80")},
        {3248, textBlock(QStringLiteral("*#0123456789*#0"))},
        {3296, textBlock(QStringLiteral("12"))},
        {3312, hexBlock("48 65 73 6C 6F 20 BE 9A E8")},
        {3328, hexBlock("05 23")},
        {3344, hexBlock("05 23")},
        {3584, textBlock(QStringLiteral("Signal"))},
        {3600, hexBlock("")},
        {3840, textBlock(QStringLiteral("Nabeh napajacieh"))},
        {3856, textBlock(QStringLiteral("o napatia"))},
        {4000, hexBlock("4E 65 73 70 72 E1 76 6E 79 20 66 6F 72 6D E1 74")},
        {4016, hexBlock("20 E8 ED 73 6C 61")},
        {4096, hexBlock("01 2C 00 00 00 00 00 00 FF FF 00 00 11 70 00 00")},
    };
    const auto blocks = framesByAddress(settings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // A missing block ends the test here with its address in the trace; at() below would throw
        // instead.
        ASSERT_TRUE(blocks.count(c.address));
        EXPECT_EQ(blocks.at(c.address), c.data);
    }
}

TEST(WriteFrames, CutTextAreasTo127BytesWithAClosingZero) {
    const struct {
        int length;
        int written;
    } cases[] = {{0, 0}, {126, 126}, {127, 127}, {130, 127}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        settings::SettingsStore settings;
        settings.setText(setting("SMS_IN3_2"), QString(c.length, u'a'));
        const auto blocks = framesByAddress(settings);
        QByteArray area;
        for (int position = 0; position < kTextAreaBlocks; ++position) {
            // Text areas are 128 bytes from 1024 on, first the five inputs' _1 texts, then their
            // _2 texts. SMS_IN3_2 is the eighth: 1024 + 7 * 128 = 1920.
            const Block& block = blocks.at(1920 + position * kBlockSize);
            area.append(reinterpret_cast<const char*>(block.data()), kBlockSize);
        }
        // Comparing the whole area also proves that nothing but zeros follows the text, and that
        // 127 and 130 characters give the same bytes.
        EXPECT_EQ(area, QByteArray(c.written, 'a') + QByteArray(kTextAreaSize - c.written, '\0'));
    }
}

// The byte is the tens times 16 plus the ones, without a limit on the tens: 123 gives 12 * 16 + 3
// = 195, or C3. For -5 the tens are 0 and the ones -5, which as a byte is FB.
TEST(WriteFrames, ScheduleIsTheBcdOfTheTypedValue) {
    const struct {
        const char* day;
        const char* hour;
        const char* bytes;
    } cases[] = {
        {"31", "0", "31 00"},
        {"45", "123", "45 C3"},  // beyond the limits, still in the field
        {"-5", "7", "FB 07"},
        {"", "x", "00 00"},  // not a number: the minimum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        settings::SettingsStore settings;
        settings.numberField(setting("CSpinEditAutoDay")).setText(QString::fromLatin1(c.day));
        settings.numberField(setting("CSpinEditAutoHour")).setText(QString::fromLatin1(c.hour));
        const auto blocks = framesByAddress(settings);
        EXPECT_EQ(blocks.at(kScheduleAddress), hexBlock(c.bytes));
        EXPECT_EQ(blocks.at(kScheduleCopyAddress), hexBlock(c.bytes));
    }
}

TEST(WriteFrames, ReportWordsAreTheProgramsOwn) {
    // Whatever the settings hold, the words are the same.
    settings::SettingsStore started;
    settings::SettingsStore renewed;
    settings::applyInitial(renewed, settings::catalogue::Phase::AfterNew);
    const auto a = framesByAddress(started);
    const auto b = framesByAddress(renewed);
    // Fourteen words of two blocks each fill 3584 up to 4032. Word 12 starts at 3584 + 12 * 32 =
    // 3968, and its 18 characters run on into the next block.
    for (int address = kReportWordsAddress; address < 4032; address += kBlockSize) {
        EXPECT_EQ(a.at(address), b.at(address)) << address;
    }
    EXPECT_EQ(a.at(3616), textBlock(QStringLiteral("Napatie")));
    EXPECT_EQ(a.at(3968), textBlock(QStringLiteral("Zmena konfigurac")));
    EXPECT_EQ(a.at(3984), textBlock(QStringLiteral("ie")));
}

// A text replaces its own bytes and one closing zero, and the device keeps the rest of the area.
// The 20 characters of SMS_IN2_1 fill the block at 1152 and four bytes of the next, the zero
// follows, and eleven EE remain. Phone numbers and bit maps are written whole, so no EE may show
// there. The seven timers take 14 bytes and leave the last two to the device.
TEST(WriteFrames, KeepTheDevicesBytesThatNoSettingCovers) {
    // A device whose every byte is EE, so that each byte it keeps shows.
    KeptBytes kept{QByteArray(kImageSize, '\xEE')};
    settings::SettingsStore settings;
    settings.setText(setting("PN1"), QStringLiteral("0905"));
    settings.setText(setting("SMS_IN1_1"), QStringLiteral("Vyp"));
    settings.setText(setting("SMS_IN1_2"), QString(127, u'a'));
    settings.setText(setting("SMS_IN2_1"), QString(20, u'b'));
    settings.setText(setting("DTMF_O1_1"), QStringLiteral("12"));
    settings.setText(setting("DTMF_O1_2"), QStringLiteral("123456789012345"));
    settings.setFlag(setting("CAIN1_1"), true);
    settings.setNumber(setting("CSpinEditAutoDay"), 5);
    settings.setNumber(setting("CSpinEditAutoHour"), 23);
    settings.setNumber(setting("Time_IN_1"), 300);
    const Block device = hexBlock("EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE");
    const struct {
        quint16 address;
        Block data;
    } cases[] = {
        {0, hexBlock("A9 A5")},  // both numbers whole
        {1024, hexBlock("56 79 70 00 EE EE EE EE EE EE EE EE EE EE EE EE")},
        {1040, device},
        {1152, textBlock(QString(16, u'b'))},
        {1168, hexBlock("62 62 62 62 00 EE EE EE EE EE EE EE EE EE EE EE")},
        {1776, textBlock(QString(15, u'a'))},  // 127 bytes and their zero: the area whole
        {2816, hexBlock("01")},                // a bit map is all settings
        {3248, hexBlock("31 32 00 EE EE EE EE EE EE EE EE EE EE EE EE EE")},
        {3264, textBlock(QStringLiteral("123456789012345"))},
        {3328, hexBlock("05 23 EE EE EE EE EE EE EE EE EE EE EE EE EE EE")},
        {3344, device},  // the schedule's copy
        {3584, device},  // report words
        {4016, device},
        {4096, hexBlock("01 2C 00 00 00 00 00 00 00 00 00 00 00 00 EE EE")},
    };
    const auto blocks = framesByAddress(settings, &kept);
    // Kept bytes change what the blocks hold, not how many are sent: blocks that are wholly the
    // device's still go out.
    EXPECT_EQ(blocks.size(), std::size_t{kWriteFrameCount});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(blocks.at(c.address), c.data);
    }

    // Report words chosen on purpose replace the device's.
    kept.reportWords = true;
    const auto chosen = framesByAddress(settings, &kept);
    // Chosen words are written with their zero padding, so the second block of "Signal" is all
    // zeros and not EE. The schedule's copy remains the device's, as the choice covers the words
    // alone.
    EXPECT_EQ(chosen.at(3584), textBlock(QStringLiteral("Signal")));
    EXPECT_EQ(chosen.at(3600), hexBlock(""));
    EXPECT_EQ(chosen.at(3344), device);
}

TEST(WriteFrames, KeptBytesComeFromWhereAReadFindsThem) {
    // The timers go out at 4096 and come back at 8192, behind the event log.
    QByteArray image(kImageSize, '\0');
    // Byte 15 lies behind the 14 bytes of the timers and is therefore a kept one. Two different
    // marks tell the sources apart: the 0x22 from the timers' read address has to arrive, not the
    // 0x11 from the event log.
    image[kEventsAddress + 15] = '\x11';
    image[kTimersReadAddress + 15] = '\x22';
    const KeptBytes kept{image};
    settings::SettingsStore settings;
    EXPECT_EQ(framesByAddress(settings, &kept).at(kTimersWriteAddress).back(), 0x22);
}

}  // namespace
}  // namespace trq::transfer
