#include <gtest/gtest.h>

#include "settings/VisibleText.h"

namespace trq::settings {
namespace {

// Each variant of the one rule on the same hostile characters: ESC and BEL (which steer a
// terminal), CR, LF and Tab, a C1 control, a right-to-left override (a format character), a
// character beyond the Basic Multilingual Plane that shows, a backslash, and letters that show.
TEST(VisibleText, EachReaderGetsItsSpellingOfWhatDoesNotShow) {
    const QString text = QStringLiteral("a\x1b[2J\x07\r\n\tč\u0081\u202E\\") +
                         QString::fromUcs4(U"\U0001F600") + QStringLiteral("b");
    const struct {
        const char* reader;
        const Spelling& spelling;
        QString expected;
    } cases[] = {
        {"terminal", kTerminalSpelling,
         QStringLiteral("a\\x1b[2J\\x07\\x0d\n\\x09č\\x81\\u202e\\") +
             QString::fromUcs4(U"\U0001F600") + QStringLiteral("b")},
        {"JSON", kJsonSpelling,
         QStringLiteral("a\\u001b[2J\\u0007\\u000d\n\\u0009č\\u0081\\u202e\\") +
             QString::fromUcs4(U"\U0001F600") + QStringLiteral("b")},
        {"report", kReportSpelling,
         QStringLiteral("a\\x1b[2J\\x07\\r\\n\\tč\\x81\\u202e\\\\") +
             QString::fromUcs4(U"\U0001F600") + QStringLiteral("b")},
        {"secret", kSecretSpelling,
         QStringLiteral("a\\x1b[2J\\x07\\x0d\\x0a\\x09č\\x81\\u202e\\x5c") +
             QString::fromUcs4(U"\U0001F600") + QStringLiteral("b")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spelt(text, c.spelling), c.expected) << c.reader;
    }
}

// Bytes of another device keep printable ASCII alone; a character beyond it is a pair of
// escapes in JSON, as JSON spells it, and one escape on a terminal.
TEST(VisibleText, ForeignBytesAndCharactersBeyondThePlane) {
    EXPECT_EQ(speltBytes("TRQ\x1b\xc4\x8d\\x", kForeignBytesSpelling),
              QStringLiteral("TRQ\\x1b\\xc4\\x8d\\x5cx"));
    const QString unassigned = QString::fromUcs4(U"\U000E0001");  // a tag, a format character
    EXPECT_EQ(spelt(unassigned, kTerminalSpelling), QStringLiteral("\\U000e0001"));
    EXPECT_EQ(spelt(unassigned, kJsonSpelling), QStringLiteral("\\udb40\\udc01"));
    // A lone half of a pair shows nothing either.
    EXPECT_EQ(spelt(QString(QChar(0xD800)), kJsonSpelling), QStringLiteral("\\ud800"));
}

}  // namespace
}  // namespace trq::settings
