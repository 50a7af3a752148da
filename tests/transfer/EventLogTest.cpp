/*
 * Checks how a 16-byte event record becomes a line of text and how lines become the bytes of a log
 * file. eventLine joins date, time, an optional telephone number and the text that eventText gives
 * for the record's code, or returns nothing for a record it rejects. The texts must fit code page
 * 1250, because eventLogFileBytes writes in it.
 */
#include <gtest/gtest.h>

#include "TransferTestSupport.h"
#include "transfer/EventLog.h"

namespace trq::transfer {
namespace {

using testing::hexBlock;

// Bytes 0 to 5 are year, month, day and time, 7 to 14 the packed number, and 15 the event code;
// byte 6 does not show, as the 99 in the second record proves. An empty number leaves out its " -
// " too. Half bytes above 9 appear as the characters after "9", so day 3F is "3?". Year 9F still
// gives a line, but 00, A0 and FF do not.
TEST(EventLine, ShowsDateTimeNumberAndText) {
    const struct {
        const char* record;
        std::optional<const char*> line;
    } cases[] = {
        {"24 03 05 14 22 10 00 00 00 00 00 00 00 00 00 00",
         "05.03.2024  14:22:10 - Štart TRQ61-7N"},
        {"24 03 05 14 22 10 99 B4 21 9A 50 00 00 00 00 56",
         "05.03.2024  14:22:10 - +421905 - Prihlásenie do programovacieho režimu"},
        {"70 01 02 03 04 05 00 00 00 00 00 00 00 00 00 01",
         "02.01.1970  03:04:05 - Hlasové volanie \"Zopnutý vstup 1\" úspešné"},
        {"69 12 31 23 59 59 00 00 00 00 00 00 00 00 00 00",
         "31.12.2069  23:59:59 - Štart TRQ61-7N"},
        {"71 1A 3F 00 00 00 00 00 00 00 00 00 00 00 00 00",
         "3?.1:.2071  00:00:00 - Štart TRQ61-7N"},
        {"9F 01 01 00 00 00 00 12 34 56 78 9A BC DE F1 58",
         "01.01.209?  00:00:00 - 1234567890+<=>?1 - Zmena tel. čísel cez SMS neúspešná - "
         "nesprávny formát čísla"},
        {"00 03 05 14 22 10 00 00 00 00 00 00 00 00 00 00", std::nullopt},  // empty slot
        {"A0 03 05 14 22 10 00 00 00 00 00 00 00 00 00 00", std::nullopt},
        {"FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", std::nullopt},
        {"24 03 05 14 22 10 00 00 00 00 00 00 00 00 00 59", std::nullopt},  // code 89
        {"24 03 05 14 22 10 00 00 00 00 00 00 00 00 00 FF", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const auto line = eventLine(hexBlock(c.record));
        // Stops the test on a mismatch, so that neither optional is read while empty.
        ASSERT_EQ(line.has_value(), c.line.has_value());
        if (line) {
            EXPECT_EQ(*line, QString::fromUtf8(*c.line));
        }
    }
}

TEST(EventLine, LongestLineHas106Characters) {
    int longest = 0;
    for (int code = 0; code < kEventTextCount; ++code) {
        // Bytes 7 to 14 hold 16 digits with no end code, the longest number possible: with its " -
        // " it takes 19 characters, after 20 for date and time. The code in byte 15 is filled in
        // below.
        auto record = hexBlock("24 03 05 14 22 10 00 12 34 56 78 9A 12 34 56");
        record[15] = static_cast<quint8>(code);
        longest = std::max<int>(longest, eventLine(record)->size());
    }
    EXPECT_EQ(longest, 106);
}

// Several codes lie where the wording changes: 20 is still a call for a closed input 5, 21 already
// one for an opened input 1.
TEST(EventTexts, FollowTheSchemeOfTheList) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, " - Štart TRQ61-7N"},
        {20, " - Hlasové volanie \"Zopnutý vstup 5\" neúspešné - výpadok signálu"},
        {21, " - Hlasové volanie \"Rozopnutý vstup 1\" úspešné"},
        {41, " - Odoslanie SMS \"Zopnutý vstup 1\" úspešné"},
        {60, " - Odoslanie SMS \"Rozopnutý vstup 5\" neúspešné"},
        {61, " - Výstup 1 zapnutý prezvonením"},
        {72, " - Výstup 2 vypnutý SMS kódom"},
        {77, " - Odoslanie výstražnej SMS \"Nízke napájacie napätie\" úspešné"},
        {85, " - Odpojenie PC"},
        {88, " - Zmena tel. čísel cez SMS neúspešná - nesprávny formát čísla"},
    };
    for (const auto& c : cases) EXPECT_EQ(eventText(c.code), QString::fromUtf8(c.text)) << c.code;
    for (int code = 0; code < kEventTextCount; ++code) {
        EXPECT_TRUE(eventText(code).startsWith(u" - ")) << code;
        // A character outside the code page would turn into "?" in the log file.
        EXPECT_TRUE(settings::cp1250::canEncode(eventText(code))) << code;
    }
}

// CR LF ends a line rather than parting two: one empty line gives 2 bytes, no lines give none.
TEST(EventLogFile, EachLineInCodePage1250WithCrLf) {
    const struct {
        QStringList lines;
        QByteArray bytes;
    } cases[] = {
        {{}, QByteArray()},
        {{QString()}, QByteArray("\r\n")},
        {{QString::fromUtf8("05.03.2024  14:22:10 - Štart"), QStringLiteral("b")},
         QByteArray("05.03.2024  14:22:10 - \x8Atart\r\nb\r\n")},
        // A character the code page lacks becomes "?", and only that character.
        {{QString::fromUtf8("a\u0436\u0161"), QStringLiteral("b")}, QByteArray("a?\x9A\r\nb\r\n")},
    };
    for (const auto& c : cases) EXPECT_EQ(eventLogFileBytes(c.lines), c.bytes);
}

}  // namespace
}  // namespace trq::transfer
