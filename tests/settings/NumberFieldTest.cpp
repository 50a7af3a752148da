/*
 * Checks a number field that brings values into range at two moments: a value set by the program
 * at once, a typed one when leave() is called. Between typing and leaving, both text and value may
 * lie above the range. Text that does not parse as an integer gives the minimum instead.
 */
#include <gtest/gtest.h>

#include "settings/NumberField.h"

namespace trq::settings {
namespace {

TEST(NumberField, SettingBringsTheValueIntoRange) {
    const struct {
        qint64 set;
        int shown;
    } cases[] = {{-3, 0}, {0, 0}, {23, 23}, {24, 23}, {99, 23}, {5'000'000'000, 23}};
    for (const auto& c : cases) {
        NumberField hour(0, 23, 10);
        hour.setValue(c.set);
        EXPECT_EQ(hour.text(), QString::number(c.shown)) << c.set;
        EXPECT_EQ(hour.value(), c.shown) << c.set;
    }
}

TEST(NumberField, TypedValueIsReadUnclampedUntilTheFocusLeaves) {
    NumberField timer(0, 65535, 0);
    timer.setText(QStringLiteral("70000"));
    EXPECT_EQ(timer.value(), 70000);
    EXPECT_EQ(timer.text(), QStringLiteral("70000"));
    timer.leave();
    EXPECT_EQ(timer.text(), QStringLiteral("65535"));
    EXPECT_EQ(timer.value(), 65535);
}

// 99999999999 is too large for a 32-bit int and counts as unreadable, unlike 70000 above, which is
// merely out of range. No leave() is needed: the text is already 0 once value() has been read.
TEST(NumberField, TextThatIsNotAnIntegerReadsAsTheMinimumAndBecomesIt) {
    for (const QString& typed :
         {QString(), QStringLiteral("abc"), QStringLiteral("99999999999"), QStringLiteral("1.5")}) {
        NumberField timer(0, 65535, 7);
        timer.setText(typed);
        EXPECT_EQ(timer.value(), 0) << typed.toStdString();
        EXPECT_EQ(timer.text(), QStringLiteral("0")) << typed.toStdString();
    }
}

TEST(NumberField, LeavingWithTextThatIsNotANumberShowsTheMinimum) {
    NumberField day(0, 31, 12);
    day.setText(QString());
    day.leave();
    EXPECT_EQ(day.text(), QStringLiteral("0"));
}

}  // namespace
}  // namespace trq::settings
