/*
 * Checks which characters the settings fields accept, from the single byte up to a whole entered
 * text. The filters are first tried on raw byte codes, then through keeps, which takes a
 * character, and keyFilterOf ties each tested family to its filter. The last tests go through
 * enteredValue, which adds the limits of length and number and reports either a value or the
 * reason for refusing it.
 */
#include <gtest/gtest.h>

#include "settings/KeyFilters.h"

namespace trq::settings {
namespace {

bool isDigit(int code) { return code >= '0' && code <= '9'; }

// Each filter is compared with a plain rule over the 256 codes, so a code wrongly let through
// shows up as well as one wrongly refused. Backspace, code 8, is in every rule because these
// filters see keys, not only characters.
TEST(KeyFilters, EachFilterKeepsExactlyItsCodes) {
    constexpr int kBackspace = 8;
    const struct {
        const char* name;
        KeyFilter filter;
        bool (*keeps)(int code);
    } filters[] = {
        {"OnlyNumbers", OnlyNumbers,
         [](int c) { return isDigit(c) || c == '+' || c == kBackspace; }},
        {"OnlyDTMF", OnlyDTMF,
         [](int c) { return isDigit(c) || c == '*' || c == '#' || c == kBackspace; }},
        {"OnlyDigit", OnlyDigit, [](int c) { return isDigit(c) || c == kBackspace; }},
        // 128 to 255 are negative as signed bytes, so below 32: refused like control codes.
        {"OnlyText", OnlyText, [](int c) { return (c >= 32 && c <= 127) || c == kBackspace; }},
        {"AnyCharacter", AnyCharacter, [](int) { return true; }},
    };
    for (const auto& f : filters) {
        for (int code = 0; code < 256; ++code) {
            // The filter gets the code as a signed byte while the rule gets it unsigned: 200
            // reaches the filter as -56 and the rule as 200. The int counter is needed to get past
            // 127 and end at 256.
            EXPECT_EQ(f.filter(static_cast<qint8>(code)), f.keeps(code)) << f.name << " " << code;
        }
    }
}

// The character is turned into its byte before the filter sees it. For example "č" is byte 0xE8,
// which is -24 when signed, so OnlyText refuses it and AnyCharacter keeps it. A character without
// a byte is refused even by AnyCharacter.
TEST(KeyFilters, CharactersAreJudgedByTheirCodePage1250Byte) {
    const struct {
        KeyFilter filter;
        QChar character;
        bool kept;
    } cases[] = {
        {OnlyText, u'~', true},
        {OnlyText, u' ', true},
        {OnlyText, u'á', false},
        {OnlyText, u'č', false},
        {OnlyText, u'\u20AC', false},  // euro sign, byte 0x80
        {OnlyText, u'\u007F', true},   // DEL is 127, still positive
        {OnlyNumbers, u'+', true},
        {OnlyNumbers, u'\u00B9', false},  // superscript one
        {AnyCharacter, u'á', true},
        {AnyCharacter, u'ž', true},
        {AnyCharacter, u'\u20AC', true},
        {AnyCharacter, u'ñ', false},  // not in code page 1250
        {AnyCharacter, u'\u4E2D', false},
        {OnlyDigit, u'\u0663', false},  // Arabic-Indic three: a digit, but not a byte "3"
        // Backspace passes every filter as the key that deletes; as a character it is none.
        {OnlyNumbers, u'\b', false},
        {OnlyDTMF, u'\b', false},
        {OnlyDigit, u'\b', false},
        {OnlyText, u'\b', false},
        {AnyCharacter, u'\b', false},
        {AnyCharacter, u'\0', false},  // it would end the text in the device
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keeps(c.filter, c.character), c.kept) << int(c.character.unicode());
    }
}

TEST(KeyFilters, FamiliesHaveTheirFilters) {
    EXPECT_EQ(keyFilterOf(FamilyId::PN), OnlyNumbers);
    EXPECT_EQ(keyFilterOf(FamilyId::DTMF_O), OnlyDTMF);
    for (FamilyId number :
         {FamilyId::Time_IN, FamilyId::Time_O, FamilyId::AutoDay, FamilyId::AutoHour}) {
        EXPECT_EQ(keyFilterOf(number), OnlyDigit);
    }
    EXPECT_EQ(keyFilterOf(FamilyId::SMS_IN), OnlyText);
    EXPECT_EQ(keyFilterOf(FamilyId::SMS_O), OnlyText);
    EXPECT_EQ(keyFilterOf(FamilyId::Password), AnyCharacter);
    // A flag is not typed as text, so it has no filter; callers must expect the null pointer.
    EXPECT_EQ(keyFilterOf(FamilyId::CAIN), nullptr);
}

// The name must be in the catalogue, since the result is taken without a check.
SettingId idOf(const char* name) { return catalogue::find(QString::fromLatin1(name)).value(); }

// What `trq61ctl set` takes: what could have been typed into the field, never cut or clamped.
TEST(EnteredValue, FollowsTheRulesOfTheSettingsField) {
    // One character over the limit of a phone number: the cases refuse all 16 and take the first
    // 15. The 127 characters below are the longest SMS text, and one more is refused.
    const QString sixteen = QStringLiteral("1234567890123456");
    const QString sms127(127, u'x');
    // A refused text has no value, and the refusal tells which rule stopped it. For numbers the
    // characters come first: "-1" is refused for its minus sign, not for its range, while
    // 99999999999 has only digits and is out of range although it does not fit in 32 bits. Empty
    // text is a valid phone number but neither a number nor a flag.
    const struct {
        const char* name;
        QString text;
        std::optional<Value> value;
        Refusal refusal;
    } cases[] = {
        {"PN7", QStringLiteral("+421900123456"), Value{QStringLiteral("+421900123456")},
         Refusal::None},
        {"PN7", QString(), Value{QString()}, Refusal::None},
        {"PN7", QStringLiteral("0900 123"), std::nullopt, Refusal::Character},
        {"PN7", sixteen, std::nullopt, Refusal::TooLong},
        {"PN7", sixteen.left(15), Value{sixteen.left(15)}, Refusal::None},
        {"DTMF_O1_2", QStringLiteral("*12#"), Value{QStringLiteral("*12#")}, Refusal::None},
        {"DTMF_O1_2", QStringLiteral("A1"), std::nullopt, Refusal::Character},
        {"SMS_IN1_1", QStringLiteral("Alarm ~!"), Value{QStringLiteral("Alarm ~!")}, Refusal::None},
        {"SMS_IN1_1", sms127, Value{sms127}, Refusal::None},
        {"SMS_IN1_1", sms127 + u'x', std::nullopt, Refusal::TooLong},
        // The device takes "é" in a text, but the field refuses it as typed.
        {"SMS_O2_2", QString::fromUtf8("Zapnut\xC3\xA9"), std::nullopt, Refusal::Character},
        {"SMS_O2_2", QStringLiteral("two\nlines"), std::nullopt, Refusal::Character},
        {"EditPassword", QString::fromUtf8("K\xC4\xBE\xC3\xBA\xC4\x8D"),
         Value{QString::fromUtf8("K\xC4\xBE\xC3\xBA\xC4\x8D")}, Refusal::None},
        {"EditPassword", QStringLiteral("a\bc"), std::nullopt, Refusal::Character},
        {"EditPassword", QString::fromUtf8("\xC3\xB1"), std::nullopt, Refusal::Character},
        {"EditPassword", QString(QChar(u'\0')), std::nullopt, Refusal::Character},
        {"CAIN3_17", QStringLiteral("1"), Value{true}, Refusal::None},
        {"CAIN3_17", QStringLiteral("0"), Value{false}, Refusal::None},
        {"CAIN3_17", QStringLiteral("2"), std::nullopt, Refusal::NotFlag},
        {"CAIN3_17", QStringLiteral("yes"), std::nullopt, Refusal::NotFlag},
        {"CAIN3_17", QString(), std::nullopt, Refusal::NotFlag},
        {"Time_O_1", QStringLiteral("65535"), Value{65535}, Refusal::None},
        {"Time_O_1", QStringLiteral("007"), Value{7}, Refusal::None},
        {"Time_O_1", QStringLiteral("65536"), std::nullopt, Refusal::OutOfRange},
        {"Time_O_1", QStringLiteral("99999999999"), std::nullopt, Refusal::OutOfRange},
        {"Time_O_1", QStringLiteral("-1"), std::nullopt, Refusal::Character},
        {"Time_O_1", QStringLiteral("0x10"), std::nullopt, Refusal::Character},
        {"Time_O_1", QString(), std::nullopt, Refusal::NotNumber},
        {"CSpinEditAutoDay", QStringLiteral("31"), Value{31}, Refusal::None},
        {"CSpinEditAutoDay", QStringLiteral("32"), std::nullopt, Refusal::OutOfRange},
        {"CSpinEditAutoHour", QStringLiteral("0"), Value{0}, Refusal::None},
        {"CSpinEditAutoHour", QStringLiteral("24"), std::nullopt, Refusal::OutOfRange},
    };
    for (const auto& c : cases) {
        // Value and refusal are both compared, so a text refused for the wrong reason fails as
        // well.
        const EnteredValue entered = enteredValue(idOf(c.name), c.text);
        EXPECT_EQ(entered.value, c.value) << c.name << "=" << c.text.toStdString();
        EXPECT_EQ(entered.refusal, c.refusal) << c.name << "=" << c.text.toStdString();
    }
}

// Both "-" and "/" are refused in a phone number, so the first text shows that the earlier one is
// reported. The tab has code 9, below the 32 where OnlyText begins.
TEST(EnteredValue, NamesTheFirstRefusedCharacter) {
    EXPECT_EQ(enteredValue(idOf("PN1"), u"12-34/5").character, QChar(u'-'));
    EXPECT_EQ(enteredValue(idOf("SMS_IN2_1"), u"ok\tno").character, QChar(u'\t'));
}

}  // namespace
}  // namespace trq::settings
