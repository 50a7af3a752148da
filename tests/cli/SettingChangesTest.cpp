#include <gtest/gtest.h>

#include "cli/SettingChanges.h"

namespace trq::cli {
namespace {

using settings::Value;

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

std::vector<Assignment> assigned(const QStringList& arguments) {
    auto parsed = parseAssignments(arguments);
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        ADD_FAILURE() << problem->toStdString();
        return {};
    }
    return std::get<std::vector<Assignment>>(std::move(parsed));
}

QString problemOf(const QStringList& arguments) {
    const auto parsed = parseAssignments(arguments);
    const auto* problem = std::get_if<QString>(&parsed);
    return problem ? *problem : QStringLiteral("<accepted>");
}

// The value is spelt as in a configuration file, so what get prints can be given back.
TEST(ParseAssignments, TakesTheValueAsTheFileSpellsIt) {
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
    ASSERT_EQ(taken.size(), expected.size());
    for (std::size_t n = 0; n < taken.size(); ++n) {
        EXPECT_EQ(settings::catalogue::name(taken[n].id), QLatin1String(expected[n].first));
        EXPECT_EQ(taken[n].value, expected[n].second) << expected[n].first;
    }
}

TEST(ParseAssignments, TellsEveryRefusalWithItsReason) {
    EXPECT_EQ(
        problemOf({"PN7=0900 12", "CAIN3_7=yes", "Time_O_1=-5", "PN7=1", "SSMS_1",
                   "PN8=1234567890123456", "SMS_IN1_1=\"a\\nb\"", "EditPassword=1234",
                   "CSpinEditAutoHour=24"}),
        QStringLiteral("PN7 cannot hold a blank: it takes digits and +.\n"
                       "CAIN3_7 takes 1 (ticked) or 0 (not ticked), not \"yes\".\n"
                       "Time_O_1 cannot hold \"-\": it takes digits.\n"
                       "PN7 is given more than once.\n"
                       "\"SSMS_1\" is no NAME=VALUE.\n"
                       "PN8 holds at most 15 characters, not 16.\n"
                       "SMS_IN1_1 cannot hold U+000A: it takes printable ASCII: letters without "
                       "diacritics, digits, blanks and punctuation.\n"
                       "set takes no EditPassword: the command line shows in the process list. Put "
                       "PWD=... in a file of its own and give it to write --only.\n"
                       "CSpinEditAutoHour takes a whole number from 0 to 23, not \"24\"."));
    EXPECT_TRUE(problemOf({"pn7=1"}).startsWith("No setting is named \"pn7\". Did you mean PN7?"));
}

TEST(ChangesText, IsALineAChangeOrTheWordsThatNothingChanges) {
    EXPECT_EQ(changesText({}), QStringLiteral("No change: the TRQ61-7N holds these values."));
    EXPECT_EQ(changesText({{"PN7", QString(), QStringLiteral("+421")}, {"CAIN3_7", false, true}}),
              QStringLiteral("PN7: \"\" → \"+421\"\nCAIN3_7: 0 → 1\n"));
}

}  // namespace
}  // namespace trq::cli
