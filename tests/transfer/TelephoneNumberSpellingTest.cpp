#include <gtest/gtest.h>

#include <QList>
#include <string_view>

#include "settings/Cp1250.h"
#include "settings/TelephoneNumber.h"
#include "transfer/MemoryMap.h"

namespace trq::transfer {
namespace {

using settings::storedTelephoneNumber;
using namespace std::string_view_literals;

QString throughTheDevice(const QString& number) {
    return unpackTelephoneNumber(packTelephoneNumber(number));
}

// Every character a file, a command line or the device can give, each in the middle of a
// number: the number is taken only when the device then holds exactly the spelling taken, and
// refused only when packing it whole would store something else.
TEST(TelephoneNumberSpelling, TakesOnlyWhatThePackingKeeps) {
    QList<QChar> characters;
    for (int code = 0; code < 256; ++code) {
        const QString decoded = settings::cp1250::decode(QByteArray(1, static_cast<char>(code)));
        if (decoded.size() == 1) characters << decoded[0];
    }
    characters << QChar(u'\u2013') << QChar(u'\u2014') << QChar(u'\u2011') << QChar(u'\u202F')
               << QChar(u'\u0660') << QChar(u'\uFF10');
    for (const QChar character : characters) {
        const QString text = QStringLiteral("09") + character + QStringLiteral("15");
        SCOPED_TRACE(QStringLiteral("U+%1").arg(character.unicode(), 4, 16).toStdString());
        const settings::TelephoneNumber taken = storedTelephoneNumber(text);
        if (taken.accepted()) {
            EXPECT_EQ(throughTheDevice(taken.number), taken.number);
            EXPECT_EQ(taken.respelt, taken.number != text);
            EXPECT_TRUE(taken.number == text || taken.number == QStringLiteral("0915"));
        } else {
            EXPECT_EQ(taken.refused, character);
            EXPECT_NE(throughTheDevice(text), text);
        }
    }
}

TEST(TelephoneNumberSpelling, DropsBlanksAndDashesAndRefusesTheRest) {
    const struct {
        std::u16string_view given;
        const char16_t* stored;  // nullptr: refused
        char16_t refused;
    } cases[] = {
        {u"+421 900 123 456", u"+421900123456", 0},
        {u"0905-123-456", u"0905123456", 0},
        {u"0905\u00A0123\u2013456", u"0905123456", 0},
        {u"0905 123 456", u"0905123456", 0},
        {u"+421900<5>", u"+421900<5>", 0},  // as a read from the device gives it
        {u"", u"", 0},
        {u"(0905)123", nullptr, u'('},
        {u"+42190O123456", nullptr, u'O'},
        {u"12a4", nullptr, u'a'},
        {u"0905/123456", nullptr, u'/'},
        {u"0905.123.456", nullptr, u'.'},
        {u"0905\t123", nullptr, u'\t'},
        {u"09\u00005"sv, nullptr, u'\0'},
    };
    for (const auto& c : cases) {
        const QString given = QString::fromUtf16(c.given.data(), c.given.size());
        SCOPED_TRACE(given.toStdString());
        const settings::TelephoneNumber taken = storedTelephoneNumber(given);
        if (c.stored) {
            ASSERT_TRUE(taken.accepted());
            EXPECT_EQ(taken.number, QString::fromUtf16(c.stored));
            EXPECT_EQ(throughTheDevice(taken.number), taken.number);
        } else {
            EXPECT_EQ(taken.refused, QChar(c.refused));
        }
    }
}

}  // namespace
}  // namespace trq::transfer
