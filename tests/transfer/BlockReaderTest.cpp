/*
 * Feeds 16-byte blocks at device addresses to a BlockReader and checks what arrives in the
 * settings and the event log. The reader writes through a KindCheckedSettings wrapper, while the
 * tests look at the store beneath it. Flags, numbers and short texts take effect with a single
 * block, but a long text is gathered in a buffer inside the reader and set when the last block of
 * its area comes, so block order and the reader's lifetime matter there. The last test joins
 * writing and reading: the frames built from one store fill an image, which is then read into
 * another store.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "TransferTestSupport.h"
#include "settings/SettingsStore.h"
#include "support/SettingsValues.h"
#include "transfer/BlockReader.h"
#include "transfer/EventLog.h"
#include "transfer/WriteFrames.h"

namespace trq::transfer {
namespace {

using testing::Block;
using testing::changedNames;
using testing::filledBlock;
using testing::hexBlock;
using testing::setting;
using testing::textBlock;
using trq::test::snapshot;

// Takes blocks `from` to `to` (in that order) of the text area at `area`, cut from `text`.
void takeArea(BlockReader& reader, int area, const QByteArray& text, int from = 0,
              int to = kTextAreaBlocks - 1) {
    // The added 128 zero bytes let any block of the area be cut from a short text: "kratky" is 6
    // bytes, yet block 7 needs bytes 112 to 127.
    const QByteArray padded = text + QByteArray(kTextAreaSize, '\0');
    // With from 7 and to 0 the step is -1 and the loop stops at -1, having sent block 0; equal
    // bounds send one block.
    const int step = from <= to ? 1 : -1;
    for (int position = from; position != to + step; position += step) {
        Block block{};
        std::copy_n(padded.begin() + position * kBlockSize, kBlockSize, block.begin());
        reader.take(static_cast<quint16>(area + position * kBlockSize), block);
    }
}

// The members are declared in the order they depend on each other: checked refers to settings, and
// reader to checked and eventLog. A test that needs a second read builds another BlockReader on
// the same checked and eventLog.
class BlockReaderTest : public ::testing::Test {
  protected:
    // The values after New: every box clear, every text empty, the hour at 10.
    BlockReaderTest() { settings::applyInitial(settings, settings::catalogue::Phase::AfterNew); }

    void take(int address, const Block& data) { reader.take(static_cast<quint16>(address), data); }

    QString text(const char* name) const { return settings.text(setting(name)); }

    settings::SettingsStore settings;
    testing::KindCheckedSettings checked{settings};
    EventLogLines eventLog;
    BlockReader reader{checked, eventLog};
};

// Addresses select settings in several ways. A telephone number takes 8 bytes, so 1008 gives
// numbers 127 and 128. In the box maps an address inside a block still selects the map: (2850 -
// 2816) div 16 is 2, the third input, and all 128 bits land there. Other areas want the exact
// address, as 3233 and 3249 change nothing.
TEST_F(BlockReaderTest, ABlockSetsTheSettingsOfItsAddressOnly) {
    // Every byte 0xFF, so that a block set in the wrong place would show.
    const struct {
        int address;
        const char* changed;  // pattern of the names that change
        int count;
    } cases[] = {
        {0, "PN[12]", 2},
        {1008, "PN12[78]", 2},
        {1016, "PN128", 1},  // not a block's address: number 129 does not exist
        {2816, "CAIN1_\\d+", 128},
        {2850, "CAIN3_\\d+", 128},  // the input by (address - 2816) div 16
        {2960, "CNIN5_\\d+", 128},
        {2976, "SAIN1_\\d+", 128},
        {3120, "SNIN5_\\d+", 128},
        {3152, "SSOUT2_\\d+", 128},
        {3168, "RSOUT1_\\d+", 128},
        {3231, "DSOUT2_\\d+", 128},
        {3232, "SSMS_\\d+", 128},
        {3233, "", 0},
        {3248, "DTMF_O1_1", 1},
        {3264, "DTMF_O1_2", 1},
        {3280, "DTMF_O2_1", 1},
        {3296, "DTMF_O2_2", 1},
        {3249, "", 0},
        {3312, "EditPassword", 1},
        {3313, "", 0},
        {3328, "CSpinEditAuto(Day|Hour)", 2},
        {3344, "", 0},
        {3584, "", 0},
        {4016, "", 0},
        {4080, "", 0},
        {4096, "", 0},
        {8176, "", 0},
        {8192, "Time_(IN_[1-5]|O_[12])", 7},
        {8193, "", 0},
        {8208, "", 0},
        {65520, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Without this reset a case could hide the next: 1008 has already set PN128, so 1016 would
        // then change nothing and the count would be 0.
        settings::applyInitial(settings, settings::catalogue::Phase::AfterNew);
        const auto before = snapshot(settings);
        take(c.address, filledBlock(0xFF));
        const QStringList changed = changedNames(before, snapshot(settings));
        EXPECT_EQ(changed.size(), c.count) << changed.join(u' ').toStdString();
        // The pattern must cover the whole name; unanchored, "PN[12]" would also accept PN128.
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromLatin1(c.changed)));
        for (const QString& name : changed)
            EXPECT_TRUE(pattern.match(name).hasMatch()) << name.toStdString();
    }
    EXPECT_TRUE(eventLog.lines().isEmpty());  // 0xFF marks empty event slots
}

TEST_F(BlockReaderTest, BitMapsTickAndUntickEveryBox) {
    settings::applyInitial(settings,
                           settings::catalogue::Phase::Start);  // entry 1 holds every permission
    // Bits count from the lowest: entry = byte * 8 + bit + 1. Byte 2 with 0x01 is entry 17, byte
    // 15 with 0x80 is entry 128, and 0x81 in byte 1 gives entries 9 and 16. The block of zeros
    // must untick entry 1, which was ticked at the start.
    const struct {
        int address;
        int byte;
        quint8 value;
        const char* prefix;
        std::vector<int> ticked;
    } cases[] = {
        {2848, 2, 0x01, "CAIN3_", {17}},    {2816, 0, 0x01, "CAIN1_", {1}},
        {3216, 15, 0x80, "DSOUT2_", {128}}, {3232, 1, 0x81, "SSMS_", {9, 16}},
        {3136, 0, 0x00, "SSOUT1_", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        Block block{};
        block[c.byte] = c.value;
        take(c.address, block);
        // Going through all 128 entries also catches a box that stayed ticked or was ticked by
        // mistake.
        for (int entry = 1; entry <= settings::catalogue::kEntries; ++entry) {
            const bool expected =
                std::find(c.ticked.begin(), c.ticked.end(), entry) != c.ticked.end();
            const QString name = QString::fromLatin1(c.prefix) + QString::number(entry);
            EXPECT_EQ(settings.flag(*settings::catalogue::find(name)), expected)
                << name.toStdString();
        }
    }
    EXPECT_TRUE(settings.flag(setting("CAIN2_1")));  // another input keeps its boxes
}

// The text ends at the first zero byte, and 16 bytes without one are all text. The bytes are code
// page 1250: BE 9A E8 read as ľšč. Both fields get the same block since they share this decoding,
// and the case that starts with a zero must clear the "12" left by the one before.
TEST_F(BlockReaderTest, ShortTextsTakeUpToSixteenCharacters) {
    const struct {
        Block data;
        const char16_t* text;
    } cases[] = {
        {textBlock(QStringLiteral("1234")), u"1234"},
        {hexBlock("30 31 32 33 34 35 36 37 38 39 2A 23 30 31 32 33"), u"0123456789*#0123"},
        {hexBlock("31 32 00 33 34"), u"12"},
        {hexBlock("00 31 32"), u""},
        {hexBlock("48 65 73 6C 6F BE 9A E8"), u"Hesloľšč"},
    };
    for (const auto& c : cases) {
        const QString expected = QString::fromUtf16(c.text);
        SCOPED_TRACE(expected.toStdString());
        take(3264, c.data);
        take(kPasswordAddress, c.data);
        EXPECT_EQ(text("DTMF_O1_2"), expected);
        EXPECT_EQ(text("EditPassword"), expected);
    }
}

TEST_F(BlockReaderTest, TextIsWholeOnlyAfterItsEighthBlock) {
    settings.setText(setting("SMS_IN2_1"), QStringLiteral("old"));
    const QByteArray sent(100, 'x');
    // Blocks 0 to 6 carry 112 bytes and so the whole 100-character text, yet the setting must wait
    // for block 7, even though that holds nothing but zeros.
    takeArea(reader, 1152, sent, 0, 6);
    EXPECT_EQ(text("SMS_IN2_1"), QStringLiteral("old"));
    takeArea(reader, 1152, sent, 7, 7);
    EXPECT_EQ(text("SMS_IN2_1"), QString(100, u'x'));
}

TEST_F(BlockReaderTest, TextBufferIsKeptAcrossTextsOfOneRead) {
    // The expected texts follow from one 128-byte buffer that is overwritten block by block and
    // not cleared between texts. "old" must be replaced in all cases, in the descending one by an
    // empty text, because block 7 comes while the buffer still starts with zeros.
    const struct {
        const char* scenario;
        std::function<void(BlockReader&)> blocks;
        const char* name;
        QString expected;
    } cases[] = {
        {"the last block alone takes the rest from the previous text",
         [](BlockReader& r) {
             // Leaves 127 times x and a zero in the buffer; block 7 of the next area then covers
             // bytes 112 to 127 and with them that zero, so 112 x and 16 y make a text of full
             // length.
             takeArea(r, 1024, QByteArray(127, 'x'));
             takeArea(r, 2304, QByteArray(kTextAreaSize, 'y'), 7, 7);
         },
         "SMS_O1_1", QString(112, u'x') + QString(16, u'y')},
        {"blocks missing from an area keep the bytes of the previous text",
         [](BlockReader& r) {
             // Blocks 1 to 6 of the second area never come, so their 96 bytes are still x when
             // block 7 hands the buffer over.
             takeArea(r, 1024, QByteArray(127, 'x'));
             takeArea(r, 2560, QByteArray(kTextAreaSize, 'y'), 0, 0);
             takeArea(r, 2560, QByteArray(kTextAreaSize, 'y'), 7, 7);
         },
         "SMS_O2_1", QString(16, u'y') + QString(96, u'x') + QString(16, u'y')},
        {"a whole shorter text ends at its own zero",
         [](BlockReader& r) {
             takeArea(r, 1024, QByteArray(127, 'x'));
             takeArea(r, 1664, "kratky");
         },
         "SMS_IN1_2", QStringLiteral("kratky")},
        {"descending order hands the buffer over before it is filled",
         [](BlockReader& r) { takeArea(r, 2688, QByteArray(40, 'z'), 7, 0); }, "SMS_O2_2",
         QString()},
        {"128 bytes without a zero are all the text",
         [](BlockReader& r) { takeArea(r, 1792, QByteArray(kTextAreaSize, 'q')); }, "SMS_IN2_2",
         QString(kTextAreaSize, u'q')},
        {"line breaks become CR LF", [](BlockReader& r) { takeArea(r, 2432, "a\nb\rc\r\nd\xE8"); },
         "SMS_O1_2", QString::fromUtf8("a\r\nb\r\nc\r\ndč")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        settings.setText(setting(c.name), QStringLiteral("old"));
        // A new reader for each case, or the buffer of the previous case would show in this one.
        BlockReader oneRead(checked, eventLog);
        c.blocks(oneRead);
        EXPECT_EQ(text(c.name), c.expected);
    }
}

TEST_F(BlockReaderTest, TextBufferStartsEmptyInEveryRead) {
    takeArea(reader, 1024, QByteArray(127, 'x'));
    // Shares the settings and the log with the first reader but not its buffer. Were the buffer
    // shared, the text would be 112 x and 16 w; as it is, the zeros before block 7 end the text at
    // once.
    BlockReader nextRead(checked, eventLog);
    takeArea(nextRead, 1536, QByteArray(kTextAreaSize, 'w'), 7, 7);
    EXPECT_EQ(text("SMS_IN5_1"), QString());
}

// Each half byte counts 0 to 15, tens then units, and the result is then cut to the field's
// maximum. 0x0A is 0 * 10 + 10 = 10; 0xFF is 15 * 10 + 15 = 165, which becomes day 31 and hour 23.
TEST_F(BlockReaderTest, ScheduleTakesBcdWithinTheFieldLimits) {
    const struct {
        const char* bytes;
        int day;
        int hour;
    } cases[] = {
        {"05 23", 5, 23}, {"31 09", 31, 9}, {"0A 0F", 10, 15}, {"32 24", 31, 23}, {"FF FF", 31, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        take(kScheduleAddress, hexBlock(c.bytes));
        EXPECT_EQ(settings.number(setting("CSpinEditAutoDay")), c.day);
        EXPECT_EQ(settings.number(setting("CSpinEditAutoHour")), c.hour);
    }
}

TEST_F(BlockReaderTest, TimersAreSevenBigEndianValues) {
    // Seven values fill 14 bytes, so the closing FF FF belongs to no timer. 01 2C is 1 * 256 + 44
    // = 300, and 80 00 must read as 32768, not as a negative number.
    take(kTimersReadAddress, hexBlock("01 2C 00 01 00 00 FF FF 10 00 00 0A 80 00 FF FF"));
    const struct {
        const char* name;
        int value;
    } cases[] = {{"Time_IN_1", 300},  {"Time_IN_2", 1}, {"Time_IN_3", 0},   {"Time_IN_4", 65535},
                 {"Time_IN_5", 4096}, {"Time_O_1", 10}, {"Time_O_2", 32768}};
    for (const auto& c : cases) EXPECT_EQ(settings.number(setting(c.name)), c.value) << c.name;
}

// The log is emptied by the block at kEventsAddress, not by the start of a read, so a read that
// lacks this block adds to the old lines. Blocks 4128 and 8176 then give one line each.
TEST_F(BlockReaderTest, EventBlocksBecomeLinesAndTheFirstSlotEmptiesTheLog) {
    const Block start = hexBlock("24 03 05 14 22 10 00 00 00 00 00 00 00 00 00 00");
    eventLog.appendLine(QStringLiteral("from an earlier read"));
    take(4112, start);
    EXPECT_EQ(eventLog.lines().size(), 2);  // no block 4096: appended to the old lines
    take(kEventsAddress, hexBlock(""));     // an empty slot still empties the log
    EXPECT_TRUE(eventLog.lines().isEmpty());
    take(4128, start);
    take(8176, start);
    EXPECT_EQ(eventLog.lines(),
              QStringList(2, QString::fromUtf8("05.03.2024  14:22:10 - Štart TRQ61-7N")));
}

// Values within the field limits that differ from seed to seed in every setting.
void fillDistinct(settings::Settings& settings, int seed) {
    const QString digits = QStringLiteral("+0123456789");
    const QString letters = QString::fromUtf8("Žltý kôň úpel ďábelské ódy ľščťžýáíé");
    for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        const settings::Family& family = *settings::catalogue::locate(id).family;
        // Seeds 1 and 2 give neighbouring values for the same id, so a flag turns over and a
        // number differs after the modulo as long as its maximum is above 0.
        const int pick = id * 7 + seed;
        switch (family.kind) {
            case settings::Kind::Flag:
                settings.setFlag(id, pick % 2 == 0);
                break;
            case settings::Kind::Number:
                settings.setNumber(id, pick % (family.maximum + 1));
                break;
            case settings::Kind::Text:
            case settings::Kind::MultiLine: {
                const bool number = family.id == settings::FamilyId::PN;
                const bool lines = family.kind == settings::Kind::MultiLine;
                const QString& alphabet = number ? digits : letters;
                // The seed comes first in the text, so two seeds differ there whatever follows:
                // seed 1 starts a telephone number with "0", seed 2 with "1". The line break is
                // already CR LF, the form a read gives back.
                QString value = number ? QString(digits.at(seed)) : QString::number(seed);
                if (lines) value += QStringLiteral("\r\n");
                // The modulo spreads lengths from the start text alone up to exactly maxLength;
                // the loop below then fills up to that length.
                const int length = value.size() + pick % (family.maxLength - value.size() + 1);
                while (value.size() < length) {
                    value += alphabet.at((pick + value.size()) % alphabet.size());
                }
                settings.setText(id, value);
                break;
            }
        }
    }
}

TEST(ReadOfWrittenImage, GivesBackEverySetting) {
    settings::SettingsStore written;
    fillDistinct(written, 1);
    // The longest text a write sends; č is a single byte in code page 1250, so characters and
    // bytes agree.
    written.setText(setting("SMS_IN3_1"), QString(kTextBytesWritten, u'č'));
    // Zeros within a number must survive: they pack to code A, while code 0 would end the number.
    written.setText(setting("PN77"), QStringLiteral("+00000000000009"));

    // The device keeps what a write sends; a read returns the image block by block.
    std::array<quint8, kImageSize> image{};
    testing::KindCheckedSettings source(written);
    // A written block's address is not the address it is read from, so the frame is placed through
    // readAddressOfWrittenBlock. Bytes that no frame covers stay zero, which leaves the event
    // slots empty.
    for (const BlockFrame& frame : buildWriteFrames(source)) {
        const auto data = frame.data();
        std::copy(data.begin(), data.end(),
                  image.begin() + readAddressOfWrittenBlock(frame.address()));
    }
    settings::SettingsStore read;
    fillDistinct(read, 2);
    // All settings must differ beforehand, or one that the read does not restore could pass
    // unnoticed.
    ASSERT_EQ(changedNames(snapshot(written), snapshot(read)).size(),
              settings::catalogue::settingCount());
    testing::KindCheckedSettings checked(read);
    EventLogLines eventLog;
    eventLog.appendLine(QStringLiteral("old"));
    BlockReader reader(checked, eventLog);
    // Ascending order brings the eighth block of a text last, as the reader's buffer needs.
    for (int block = 0; block < kReadBlockCount; ++block) {
        const auto address = static_cast<quint16>(block * kBlockSize);
        reader.take(address, std::span(image).subspan(address).first<kBlockSize>());
    }

    EXPECT_EQ(changedNames(snapshot(written), snapshot(read)), QStringList());
    EXPECT_TRUE(eventLog.lines().isEmpty());
}

}  // namespace
}  // namespace trq::transfer
