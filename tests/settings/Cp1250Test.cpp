/*
 * Checks the conversion between code page 1250 bytes and Qt strings in both directions: chosen
 * letters, a round trip of all 256 bytes, agreement with the platform's converter, refusal of what
 * has no code, and the codes that stay undefined. The tests call the conversion functions directly
 * and share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <QStringDecoder>

#include "settings/Cp1250.h"

namespace trq::settings {
namespace {

TEST(Cp1250, SlovakLettersHaveTheirCodes) {
    const struct {
        char16_t character;
        quint8 code;
    } cases[] = {{u'á', 0xE1}, {u'č', 0xE8}, {u'ž', 0x9E}, {u'ľ', 0xBE}, {u'Š', 0x8A},
                 {u'ô', 0xF4}, {u'€', 0x80}, {u'A', 0x41}, {u'\0', 0x00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(cp1250::codeOf(QChar(c.character)), c.code);
        // The byte array is built by length, so the code 0x00 is decoded as one real character and
        // not as an empty text.
        EXPECT_EQ(cp1250::decode(QByteArray(1, static_cast<char>(c.code))),
                  QString(QChar(c.character)));
    }
}

TEST(Cp1250, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = cp1250::decode(all);
    ASSERT_EQ(text.size(), 256);
    // The result of encode is an optional, so a refusal of the whole text would fail here as well
    // as a wrong byte.
    EXPECT_EQ(cp1250::encode(text), all);
}

// The table is our own; the platform's converter is the reference for every byte.
TEST(Cp1250, EveryByteDecodesAsThePlatformsConverterDecodesIt) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    QStringDecoder platform("windows-1250");
    ASSERT_TRUE(platform.isValid());
    const QString expected = platform.decode(all);
    const QString decoded = cp1250::decode(all);
    ASSERT_EQ(decoded.size(), expected.size());
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(decoded[b].unicode(), expected[b].unicode()) << "byte " << b;
    }
}

TEST(Cp1250, CharactersOutsideTheCodePageAreRefused) {
    // Refusal is all or nothing: the smiley after "OK " leaves the whole text without an encoding.
    // U+001A must pass as the control character it is.
    const struct {
        const char16_t* text;
        bool encodable;
    } cases[] = {{u"ř ä ą ő", true},      {u"\u001a", true},     {u"ø", false},
                 {u"日本", false},        {u"OK \u263a", false}, {u"OK \U0001F600", false},
                 {u"lone \xD83D", false}, {u"\xDE00", false}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(cp1250::canEncode(text), c.encodable) << text.toStdString();
        EXPECT_EQ(cp1250::encode(text).has_value(), c.encodable) << text.toStdString();
    }
}

// Every byte decodes, so a device's text passes through whole; five of them the code page leaves
// undefined, and no text typed or read for a login may stand on them.
TEST(Cp1250, FiveBytesAreUndefined) {
    for (int code = 0; code < 256; ++code) {
        const QString text = cp1250::decode(QByteArray(1, static_cast<char>(code)));
        const bool undefined =
            code == 0x81 || code == 0x83 || code == 0x88 || code == 0x90 || code == 0x98;
        EXPECT_EQ(cp1250::definesAll(text), !undefined) << code;
        // Encodable and defined are separate questions: the character decoded from 0x81 can be
        // encoded again, yet definesAll refuses it.
        EXPECT_TRUE(cp1250::canEncode(text)) << code;
    }
    EXPECT_TRUE(cp1250::definesAll(u"Kľúč-7395 €"));
    EXPECT_FALSE(cp1250::definesAll(u"7395\u263a"));
}

}  // namespace
}  // namespace trq::settings
