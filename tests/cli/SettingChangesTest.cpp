/*
 * Checks how NAME=VALUE arguments become settings: the name is looked up, the value is read in a
 * configuration file's spelling, and the outcome is either a list of assignments with optional
 * warnings or one text that gathers the refusals. The helpers assigned and problemOf each take one
 * side of that variant, so a test states just the outcome it expects. Further tests cover the
 * names offered for a mistyped one and the report of changes, which must hide the access password.
 * The last test prints the settings of device images and parses the lines back to the same values.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonObject>
#include <random>

#include "cli/Files.h"
#include "cli/SettingChanges.h"
#include "config/ConfigFile.h"
#include "settings/SettingsStore.h"
#include "sim/model/MemoryImage.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"

namespace trq::cli {
namespace {

using settings::Value;

// The order of the offers is compared too: "Time_0_1" must offer Time_O_1 ahead of Time_IN_1. Case
// and leading zeros do not matter, so "PN007" gives PN7, and the short keys of the file lead to
// their settings, as "DA" does to CSpinEditAutoDay. An empty name, like one that resembles
// nothing, yields an empty list.
TEST(NearestNames, OfferWhatTheUserMeant) {
    const struct {
        const char* typed;
        QStringList offered;
    } cases[] = {
        {"pn7", {"PN7"}},
        {"PN007", {"PN7"}},
        {"cain3_07", {"CAIN3_7"}},
        {"pwd", {"EditPassword"}},
        {"DA", {"CSpinEditAutoDay"}},
        {"Password", {"EditPassword"}},
        {"SMS_IN1", {"SMS_IN1_1", "SMS_IN1_2"}},
        {"PN", {"PN1", "PN2", "PN3", "PN4", "PN5"}},
        {"Time_0_1", {"Time_O_1", "Time_IN_1", "Time_O_2"}},
        {"CSpinEditAutoDays", {"CSpinEditAutoDay"}},
        {"xyzzy", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearestNames(QString::fromLatin1(c.typed)), c.offered) << c.typed;
    }
}

// A refusal is recorded as a failure and gives an empty vector, so a caller must check the size
// before it indexes the result.
std::vector<Assignment> assigned(const QStringList& arguments) {
    auto parsed = parseAssignments(arguments);
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        ADD_FAILURE() << problem->toStdString();
        return {};
    }
    return std::get<std::vector<Assignment>>(std::move(parsed));
}

// Accepted arguments give a marker text instead of an empty string, so a comparison with an
// expected refusal fails with a readable message.
QString problemOf(const QStringList& arguments) {
    const auto parsed = parseAssignments(arguments);
    const auto* problem = std::get_if<QString>(&parsed);
    return problem ? *problem : QStringLiteral("<accepted>");
}

// The value is spelt as in a configuration file, so what get prints can be given back.
TEST(ParseAssignments, TakesTheValueAsTheFileSpellsIt) {
    // Quotation marks keep the blanks of " Alarm ", while the bare " ZAP1 " loses its own. "0030"
    // is read as decimal 30, its leading zeros having no octal meaning, and nothing after the
    // equals sign is a valid empty text for PN7.
    const std::vector<Assignment> taken =
        assigned({"SMS_IN2_1=\" Alarm \"", "SMS_O1_1= ZAP1 ", "PN7=", "CAIN3_7=1", "Time_O_1=0030",
                  "SMS_O2_2='quoted'", "DTMF_O1_1=\"*1#\""});
    const std::vector<std::pair<const char*, Value>> expected{
        {"SMS_IN2_1", QStringLiteral(" Alarm ")},
        {"SMS_O1_1", QStringLiteral("ZAP1")},
        {"PN7", QString()},
        {"CAIN3_7", true},
        {"Time_O_1", 30},
        {"SMS_O2_2", QStringLiteral("quoted")},
        {"DTMF_O1_1", QStringLiteral("*1#")},
    };
    // The loop indexes both vectors with one counter, so a difference in size has to end the test
    // here.
    ASSERT_EQ(taken.size(), expected.size());
    for (std::size_t n = 0; n < taken.size(); ++n) {
        EXPECT_EQ(settings::catalogue::name(taken[n].id), QLatin1String(expected[n].first));
        EXPECT_EQ(taken[n].value, expected[n].second) << expected[n].first;
    }
}

TEST(ParseAssignments, TellsEveryRefusalWithItsReason) {
    // One call reports the refusals together, a line for each bad argument in the order given. The
    // first PN7 is acceptable by itself; the second is what gets refused. An empty value is no
    // number, so "Time_IN_1=" is an error and not 0.
    EXPECT_EQ(
        problemOf({"PN7=0900 12", "CAIN3_7=yes", "Time_O_1=-5", "PN7=1", "SSMS_1",
                   "SMS_IN1_1=Teplota \u2192 30", "EditPassword=1234", "CSpinEditAutoHour=24",
                   "Time_IN_1=", "SSOUT1_1=2"}),
        QStringLiteral("CAIN3_7 takes 1 (ticked) or 0 (not ticked), not \"yes\".\n"
                       "Time_O_1 cannot hold \"-\": it takes digits.\n"
                       "PN7 is given more than once.\n"
                       "\"SSMS_1\" is no NAME=VALUE.\n"
                       "SMS_IN1_1 cannot hold \"\u2192\": no text setting holds a zero byte or "
                       "a character that code page 1250 lacks.\n"
                       "set takes no EditPassword: the command line shows in the process list. Put "
                       "PWD=... in a file of its own and give it to write --only.\n"
                       "CSpinEditAutoHour takes a whole number from 0 to 23, not \"24\".\n"
                       "Time_IN_1 takes a whole number from 0 to 65535, not \"\".\n"
                       "SSOUT1_1 takes 1 (ticked) or 0 (not ticked), not \"2\"."));
    // The zero character is appended separately because "\0" followed by 2 inside one literal
    // would be the octal escape \02. The message names it in words, as it cannot be shown.
    EXPECT_EQ(problemOf({QStringLiteral("DTMF_O1_1=1") + QChar(u'\0') + u'2'}),
              QStringLiteral("DTMF_O1_1 cannot hold a zero byte: no text setting holds a zero "
                             "byte or a character that code page 1250 lacks."));
    // Each would be stored as another number: a wrong digit, or its end.
    for (const auto& [argument, refused] :
         {std::pair{"PN7=(0905)123", "\"(\""}, std::pair{"PN7=+42190O123456", "\"O\""},
          std::pair{"PN7=12a4", "\"a\""}, std::pair{"PN7=0905/123", "\"/\""},
          std::pair{"PN7=0905\t1", "U+0009"}}) {
        // The message names the first character that stops the number: a printable one in
        // quotation marks, the tab by its code point.
        EXPECT_EQ(problemOf({QString::fromUtf8(argument)}),
                  QStringLiteral("PN7 cannot hold %1: a telephone number takes digits and +, and "
                                 "its blanks and dashes are left out.")
                      .arg(QLatin1String(refused)));
    }
    // Just the start is compared, which leaves the wording after the suggestion free.
    EXPECT_TRUE(problemOf({"pn7=1"}).startsWith("No setting is named \"pn7\". Did you mean PN7?"));
}

// A text is what a file or the device could have put into the setting; what the window's field
// would not have let a person type goes in with a warning.
TEST(ParseAssignments, TakesEveryTextThatASettingCanHoldAndWarnsOfWhatNoOneCouldType) {
    const struct {
        QString argument;
        QString value;
        const char* warning;
    } cases[] = {
        {QStringLiteral("SMS_IN1_1=Zopnutý vstup 1: otvorené dvere garáže"),
         QStringLiteral("Zopnutý vstup 1: otvorené dvere garáže"),
         "Warning: SMS_IN1_1 is given \"ý\", which its field's keys do not let a person type "
         "(they take printable ASCII: letters without diacritics, digits, blanks and "
         "punctuation)."},
        {QStringLiteral("SMS_IN5_1=\"Poplach!\\r\\nVstup 5\""),
         QStringLiteral("Poplach!\r\nVstup 5"),
         "Warning: SMS_IN5_1 is given U+000D, which its field's keys do not let a person type "
         "(they take printable ASCII: letters without diacritics, digits, blanks and "
         "punctuation)."},
        {QStringLiteral("PN7=0900 12"), QStringLiteral("090012"), ""},
        {QStringLiteral("PN7=+421 900-123\u2013456"), QStringLiteral("+421900123456"), ""},
        {QStringLiteral("PN9=09<1"), QStringLiteral("09<1"),
         "Warning: PN9 is given \"<\", which its field's keys do not let a person type (they "
         "take digits and +)."},
        {QStringLiteral("PN8=1234567890123456"), QStringLiteral("1234567890123456"),
         "Warning: PN8 is given 16 characters; its field takes 15, and a write sends the first "
         "15."},
        {QStringLiteral("DTMF_O2_2=12\bA"), QStringLiteral("12\bA"),
         "Warning: DTMF_O2_2 is given U+0008, which its field's keys do not let a person type "
         "(they take digits, * and #)."},
        {QStringLiteral("SMS_O1_1=\x1b]2;PWNED\x07\u0081"),
         QStringLiteral("\x1b]2;PWNED\x07\u0081"),
         "Warning: SMS_O1_1 is given U+001B, which its field's keys do not let a person type "
         "(they take printable ASCII: letters without diacritics, digits, blanks and "
         "punctuation)."},
        {QStringLiteral("SMS_O1_2=ZAP1"), QStringLiteral("ZAP1"), ""},
    };
    // Each argument must be accepted as a single assignment, whether or not it draws a warning.
    // The warning names one character even if several qualify: the SMS_O1_1 case holds U+001B,
    // U+0007 and U+0081, and U+001B is the one told. An empty expected text means no warning, as
    // for "0900 12", whose blank is simply dropped.
    for (const auto& c : cases) {
        const std::vector<Assignment> taken = assigned({c.argument});
        ASSERT_EQ(taken.size(), 1u) << c.argument.toStdString();
        EXPECT_EQ(taken[0].value, Value{c.value}) << c.argument.toStdString();
        EXPECT_EQ(taken[0].warning, QString::fromUtf8(c.warning));
    }
}

// A name far longer than any setting's is refused at once, with no name offered.
TEST(NearestNames, AVeryLongNameIsNoneOfThem) {
    // The name is 130,002 characters long, so comparing it closely with the catalogue's names
    // would be costly. The 17 characters of "CSpinEditAutoDayy" must still be near enough to get
    // an offer.
    const QString typed = QStringLiteral("PN") + QString(130'000, u'1');
    EXPECT_EQ(nearestNames(typed), QStringList());
    EXPECT_EQ(nearestNames(QStringLiteral("CSpinEditAutoDayy")), QStringList{"CSpinEditAutoDay"});
    EXPECT_TRUE(problemOf({typed + QStringLiteral("=1")})
                    .startsWith(QStringLiteral("No setting is named \"PN111")));
}

TEST(ChangesText, IsALineAChangeOrTheWordsThatNothingChanges) {
    // The sentence for an empty list has no line break at its end, whereas each listed change ends
    // with one. Flags appear as 0 and 1, as in a file.
    EXPECT_EQ(changesText({}), QStringLiteral("No change: the TRQ61-7N holds these values."));
    EXPECT_EQ(changesText({{"PN7", QString(), QStringLiteral("+421")}, {"CAIN3_7", false, true}}),
              QStringLiteral("PN7: \"\" → \"+421\"\nCAIN3_7: 0 → 1\n"));
}

// The access password is named, never shown.
TEST(ChangesText, NamesAChangedPasswordWithoutItsValues) {
    const std::vector<Difference> changes{
        {"EditPassword", QStringLiteral("7395"), QStringLiteral("4444"), true}};
    // The last member of the Difference, true here, marks the values as secret.
    EXPECT_EQ(changesText(changes),
              QStringLiteral("EditPassword: (the access password is not shown)\n"));
    // A key absent from a QJsonObject gives an undefined value, for which isNull is false. Both
    // keys must therefore be present and hold null.
    const QJsonObject change = changesJson(changes).at(0).toObject();
    EXPECT_TRUE(change.value(QStringLiteral("old")).isNull());
    EXPECT_TRUE(change.value(QStringLiteral("new")).isNull());
}

// What get prints of a device's setting, given back to set, is that value again, whatever bytes
// the device holds: its sample configuration and images of random bytes.
TEST(ParseAssignments, TakesBackWhatGetPrintsOfEveryValueADeviceCanHold) {
    // The fixed seed makes mt19937 give the same images in each run, so a failure can be repeated.
    std::mt19937 random(61);
    std::vector<QByteArray> images{sim::sampleImage(QDateTime(QDate(2026, 12, 20), QTime(12, 0)))};
    for (int n = 0; n < 20; ++n) {
        QByteArray image(transfer::kImageSize, '\0');
        for (char& byte : image) byte = static_cast<char>(random());
        images.push_back(image);
    }
    for (const QByteArray& image : images) {
        settings::SettingsStore device;
        transfer::EventLogLines log;
        // takeImage returns 0 on success; with anything else the store would not hold the image
        // and the comparisons below would mean nothing.
        ASSERT_EQ(takeImage(QStringLiteral("image"), image, device, log), 0);
        for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
            const QString& name = settings::catalogue::name(id);
            // The password is passed over because parseAssignments refuses EditPassword on the
            // command line.
            if (settings::catalogue::locate(id).family->id == settings::FamilyId::Password) {
                continue;
            }
            // writtenValue quotes and escapes where the text needs it, and parseAssignments has to
            // undo exactly that. The random images supply texts with control characters, quotation
            // marks and blanks at the ends.
            const QString line = name + u'=' + config::writtenValue(device, id);
            const std::vector<Assignment> taken = assigned({line});
            ASSERT_EQ(taken.size(), 1u) << line.toStdString();
            EXPECT_EQ(taken[0].value, settings::valueOf(device, id)) << line.toStdString();
        }
    }
}

}  // namespace
}  // namespace trq::cli
