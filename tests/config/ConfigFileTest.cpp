/*
 * Checks how settings become the lines and bytes of a configuration file, and how such a file
 * becomes settings again. The writer turns a store into ordered lines, quoting and escaping texts
 * where needed, and encodes them in code page 1250; the reader goes through IniReader and applies
 * a value or a default to each setting. Most helpers serve the comparison of the two: fill makes
 * stores that differ everywhere, and applied reads a file into such a store, so a setting that was
 * not assigned stands out. The round-trip tests join both directions, including for awkward texts
 * and partial files.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <vector>

#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "settings/TelephoneNumber.h"
#include "support/SettingsValues.h"

namespace trq::config {
namespace {

using test::expectSameSettings;
using test::show;

using settings::FamilyId;
using settings::Kind;
using settings::SettingId;
using settings::SettingsStore;
using settings::Value;
namespace catalogue = settings::catalogue;

// The sum of the sections with their headings: 3 for [GENERAL], 129 for [PN], 2561 for [IN], 769
// for [OUT], 131 for [SSMS], 15 for [SMS], 5 for [DTMF] and 8 for [Timers]. A new setting or
// section changes this number and the indexes used below.
constexpr int kLinesWithoutLineBreaks = 3621;

// An unknown name is recorded as a failure and answered with setting 0, so the test goes on
// without dereferencing an empty optional.
SettingId idOf(const QString& name) {
    const auto id = catalogue::find(name);
    EXPECT_TRUE(id.has_value()) << name.toStdString();
    return id.value_or(0);
}

// Values that a file holds as they stand: no line break, no blanks or equal quotes at the ends.
// Two different variants differ in every setting, so a setting the reader misses shows.
void fill(settings::Settings& settings, int variant) {
    // The parity of id plus variant decides flags and numbers: setting 3 is unticked in variant 0
    // and ticked in variant 1, and a number is its family's maximum or one less. Texts differ by
    // the variant at their end. That digit also keeps the opening apostrophe from pairing with an
    // equal one, which the reader would strip.
    for (SettingId id = 0; id < catalogue::settingCount(); ++id) {
        const settings::Family& family = *catalogue::locate(id).family;
        switch (family.kind) {
            case Kind::Flag:
                settings.setFlag(id, (id + variant) % 2 == 0);
                break;
            case Kind::Number:
                settings.setNumber(id, family.maximum - (id + variant) % 2);
                break;
            case Kind::Text:
            case Kind::MultiLine:
                // A telephone number holds only what the device stores back unchanged.
                settings.setText(
                    id, family.id == FamilyId::PN
                            ? QStringLiteral("+%1<=>?%2").arg(id).arg(variant)
                            : QStringLiteral("'%1 =ľ\"š %2").arg(catalogue::name(id)).arg(variant));
                break;
        }
    }
}

SettingsStore afterNew() {
    SettingsStore settings;
    settings::applyInitial(settings, catalogue::Phase::AfterNew);
    return settings;
}

// Applies the file to settings that differ from their defaults everywhere.
SettingsStore applied(const QByteArray& file, int variant = 1) {
    SettingsStore settings;
    fill(settings, variant);
    applyConfiguration(IniReader(file), settings);
    return settings;
}

// The layout written out by hand, for settings after New.
QStringList layoutAfterNew() {
    // Spelt out without the catalogue, so that a wrong order or count there cannot slip into the
    // expectation as well. In [IN] and [OUT] the prefix changes fastest, then n, then the first
    // number.
    QStringList lines{"[GENERAL]", "Type=TRQ61-7N", "PWD=" + settings::defaultPassword(), "[PN]"};
    for (int n = 1; n <= 128; ++n) lines << QStringLiteral("PN%1=").arg(n);
    lines << "[IN]";
    for (int i = 1; i <= 5; ++i) {
        for (int n = 1; n <= 128; ++n) {
            for (const char* prefix : {"CAIN", "SAIN", "CNIN", "SNIN"}) {
                lines << QStringLiteral("%1%2_%3=0").arg(QLatin1String(prefix)).arg(i).arg(n);
            }
        }
    }
    lines << "[OUT]";
    for (int k = 1; k <= 2; ++k) {
        for (int n = 1; n <= 128; ++n) {
            for (const char* prefix : {"SSOUT", "RSOUT", "DSOUT"}) {
                lines << QStringLiteral("%1%2_%3=0").arg(QLatin1String(prefix)).arg(k).arg(n);
            }
        }
    }
    lines << "[SSMS]";
    for (int n = 1; n <= 128; ++n) lines << QStringLiteral("SSMS_%1=0").arg(n);
    lines << "DA=0"
          << "HA=10"
          << "[SMS]";
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 2; ++j) lines << QStringLiteral("SMS_IN%1_%2=").arg(i).arg(j);
    }
    for (int k = 1; k <= 2; ++k) {
        for (int j = 1; j <= 2; ++j) lines << QStringLiteral("SMS_O%1_%2=").arg(k).arg(j);
    }
    lines << "[DTMF]";
    for (int k = 1; k <= 2; ++k) {
        for (int j = 1; j <= 2; ++j) lines << QStringLiteral("DTMF_O%1_%2=").arg(k).arg(j);
    }
    lines << "[Timers]";
    for (int i = 1; i <= 5; ++i) lines << QStringLiteral("Time_IN_%1=0").arg(i);
    lines << "Time_O_1=0"
          << "Time_O_2=0";
    return lines;
}

TEST(ConfigurationWriter, WritesTheLayoutLineByLine) {
    SettingsStore settings = afterNew();
    const QStringList lines = configurationLines(settings);
    // The fixed indexes below need the full length, hence an assertion that ends the test.
    ASSERT_EQ(lines.size(), kLinesWithoutLineBreaks);
    EXPECT_EQ(lines.mid(0, 5), QStringList({"[GENERAL]", "Type=TRQ61-7N",
                                            "PWD=" + settings::defaultPassword(), "[PN]", "PN1="}));
    // Index 132 follows the 3 lines of [GENERAL] and the 129 of [PN]. The 2560 keys after the [IN]
    // heading then take 133 to 2692, which makes SNIN5_128 the last of them.
    EXPECT_EQ(lines.mid(132, 6), QStringList({"[IN]", "CAIN1_1=0", "SAIN1_1=0", "CNIN1_1=0",
                                              "SNIN1_1=0", "CAIN1_2=0"}));
    EXPECT_EQ(lines[2692], "SNIN5_128=0");
    EXPECT_EQ(lines, layoutAfterNew());
}

TEST(ConfigurationWriter, WritesEachValueAsTheSettingHoldsIt) {
    SettingsStore settings = afterNew();
    // The type held by the Value picks the setter, so it must match the kind of the setting: a
    // number has to be given as an int, a flag as a bool.
    const auto set = [&](const char* name, const Value& value) {
        const SettingId id = idOf(QLatin1String(name));
        if (const auto* text = std::get_if<QString>(&value)) settings.setText(id, *text);
        if (const auto* ticked = std::get_if<bool>(&value)) settings.setFlag(id, *ticked);
        if (const auto* number = std::get_if<int>(&value)) settings.setNumber(id, *number);
    };
    set("EditPassword", QString());
    set("PN17", QStringLiteral(" +421 900 "));
    set("PN18", QStringLiteral("\"0905\""));
    set("PN19", QStringLiteral("09\"05"));
    set("CNIN3_17", true);
    set("DSOUT2_128", true);
    set("SSMS_5", true);
    set("CSpinEditAutoDay", 31);
    set("CSpinEditAutoHour", 0);
    set("SMS_O1_2", QStringLiteral("1=ZAP; 0=VYP"));
    set("DTMF_O2_1", QStringLiteral("*12#"));
    set("Time_O_1", 65535);
    // Typed and not yet left: written as typed, beyond the range; not a number: 0.
    settings.numberField(idOf("Time_IN_2")).setText("70000");
    // These texts go straight into the field, past setNumber, and so reach the writer as a person
    // would leave them halfway through typing.
    settings.numberField(idOf("Time_IN_3")).setText("-5");
    settings.numberField(idOf("Time_IN_4")).setText("12a");

    const QStringList lines = configurationLines(settings);
    for (const char* line :
         {"PWD=", "PN17=\" +421 900 \"", "PN18=\"\"0905\"\"", "PN19=09\"05", "CNIN3_17=1",
          "CAIN3_17=0", "DSOUT2_128=1", "SSMS_5=1", "DA=31", "HA=0", "SMS_O1_2=1=ZAP; 0=VYP",
          "DTMF_O2_1=*12#", "Time_O_1=65535", "Time_IN_2=70000", "Time_IN_3=-5", "Time_IN_4=0"}) {
        // Whole lines are compared, so "PWD=" is found only if the password's value is empty.
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
    }
    // After writing, the field itself reads "0" in place of "12a". Do not take the store as
    // unchanged once its lines have been made.
    EXPECT_EQ(settings.numberField(idOf("Time_IN_4")).text(), "0");
}

TEST(ConfigurationWriter, GivesEverySettingExactlyOneKeyLine) {
    SettingsStore settings;
    fill(settings, 0);
    QStringList keys;
    for (const QString& line : configurationLines(settings)) {
        // The key is what stands before the first equals sign; later ones belong to the value.
        // Headings are told by their bracket, which no key line begins with.
        if (!line.startsWith(u'[')) keys << line.section(u'=', 0, 0);
    }
    // Type marks the kind of file and belongs to no setting, so it has to go before the keys are
    // counted.
    keys.removeOne("Type");
    for (const char* renamed : {"PWD", "DA", "HA"}) {
        // removeAll returns how many it took out, so this also proves that each short key occurs
        // exactly once. The names of their settings are added in their place below.
        EXPECT_EQ(keys.removeAll(QLatin1String(renamed)), 1) << renamed;
    }
    keys << "EditPassword"
         << "CSpinEditAutoDay"
         << "CSpinEditAutoHour";
    // The count is 3612: the 3621 lines less 8 headings and the Type line. With equal sizes, a
    // setting written twice would mean another one missing, which the tally per id then shows.
    ASSERT_EQ(keys.size(), catalogue::settingCount());
    std::vector<int> lineCount(catalogue::settingCount());
    for (const QString& key : keys) ++lineCount[idOf(key)];
    EXPECT_EQ(std::count(lineCount.begin(), lineCount.end(), 1), catalogue::settingCount());
}

TEST(ConfigurationWriter, EncodesCodePage1250WithCrLfAfterEveryLine) {
    SettingsStore settings = afterNew();
    settings.setText(idOf("PN1"), QStringLiteral("á"));
    settings.setText(idOf("SMS_IN2_1"), QStringLiteral("čaute\r\nľudia"));

    const QByteArray bytes = configurationBytes(settings);
    EXPECT_TRUE(bytes.startsWith(
        "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=" + settings::defaultPassword().toLatin1() +
        "\r\n[PN]\r\nPN1=\xE1\r\n"));
    // The literals are split because a hexadecimal escape takes in as many hex digits as follow:
    // "\xE8aute" would swallow the a. The line break inside the text is written as the four
    // characters \r\n, so the key stays on one line.
    EXPECT_TRUE(
        bytes.contains("\r\nSMS_IN2_1=\"\xE8"
                       "aute\\r\\n\xBE"
                       "udia\"\r\nSMS_IN2_2=\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\nTime_O_2=0\r\n"));
    // The three counts together show that each CR and each LF belongs to a pair, with no stray one
    // from a text.
    EXPECT_EQ(bytes.count("\r\n"), kLinesWithoutLineBreaks);
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
}

// Section and key are matched without regard to case, but the value must match exactly.
// Surrounding blanks, tabs and a pair of quotation marks do not count against it. Of two Type
// lines the first decides, so TRQ61-8N followed by TRQ61-7N fails, and a Type line ahead of any
// heading does not belong to [GENERAL].
TEST(ConfigurationTypeCheck, NeedsTheExactTypeInGeneral) {
    const struct {
        QByteArray file;
        bool passes;
    } cases[] = {
        {"[GENERAL]\r\nType=TRQ61-7N\r\n", true},
        {"[general]\r\ntYPE=TRQ61-7N\r\n", true},
        {"[GENERAL]\r\nType = \tTRQ61-7N \r\n", true},
        {"[GENERAL]\r\nType=\"TRQ61-7N\"\r\n", true},
        {"[PN]\r\nPN1=1\r\n[GENERAL]\r\nPWD=1\r\nType=TRQ61-7N\r\n", true},
        {"[GENERAL]\nType=TRQ61-7N", true},
        {"[GENERAL]\r\nType=trq61-7n\r\n", false},
        {"[GENERAL]\r\nType=TRQ61-7N2\r\n", false},
        {"[GENERAL]\r\nType=TRQ61\r\n", false},
        {"[GENERAL]\r\nType=\r\n", false},
        {"[GENERAL]\r\nPWD=7395\r\n", false},
        {"Type=TRQ61-7N\r\n[GENERAL]\r\n", false},
        {"[PN]\r\nType=TRQ61-7N\r\n", false},
        {"[GENERAL]\r\nType=TRQ61-8N\r\nType=TRQ61-7N\r\n", false},
        {"TRQ61-7N", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasConfigurationType(IniReader(c.file)), c.passes) << c.file.toStdString();
    }
    // A file that cannot be opened behaves like one without a type, so callers need no separate
    // check to refuse it.
    EXPECT_FALSE(hasConfigurationType(IniReader::fromFile("/nonexistent/conf.cfg")));
    EXPECT_EQ(notConfigurationMessage(), QStringLiteral("Súbor neobsahuje konfiguráciu TRQ61-7N!"));
}

// A readable number is brought into range, so HA=99 becomes 23 and HA=-3 becomes 0, while an
// unreadable one gives the default: HA=ten gives 10. Hexadecimal is taken as 0x11 or $11, both 17.
// Time_O_2=99999999999 does not fit an int and counts as unreadable, giving 0 and not 65535. For a
// flag, any readable number but 0 means ticked. Of repeated keys the first counts, and a key under
// a foreign heading is not found.
TEST(ConfigurationReader, TakesEachKeyByItsRules) {
    const QByteArray general = "[GENERAL]\r\nType=TRQ61-7N\r\n";
    const struct {
        QByteArray lines;  // after the type line
        const char* setting;
        Value expected;
    } cases[] = {
        {"[SSMS]\r\nHA=99\r\n", "CSpinEditAutoHour", 23},
        {"[SSMS]\r\nHA=-3\r\n", "CSpinEditAutoHour", 0},
        {"[SSMS]\r\nHA=\r\n", "CSpinEditAutoHour", 10},
        {"[SSMS]\r\nDA=5\r\n", "CSpinEditAutoHour", 10},
        {"[SSMS]\r\nHA=0x11\r\n", "CSpinEditAutoHour", 17},
        {"[SSMS]\r\nHA=$11\r\n", "CSpinEditAutoHour", 17},
        {"[SSMS]\r\nHA=ten\r\n", "CSpinEditAutoHour", 10},
        {"[SSMS]\r\nHA=0\r\n", "CSpinEditAutoHour", 0},
        {"[SSMS]\r\nHA=9\r\n", "CSpinEditAutoDay", 0},
        {"[SSMS]\r\nDA=99\r\n", "CSpinEditAutoDay", 31},
        {"[Timers]\r\nTime_IN_1=70000\r\n", "Time_IN_1", 65535},
        {"[Timers]\r\nTime_O_2=-1\r\n", "Time_O_2", 0},
        {"[Timers]\r\nTime_O_2=$10\r\n", "Time_O_2", 16},
        {"[Timers]\r\nTime_O_2=99999999999\r\n", "Time_O_2", 0},
        {"[IN]\r\nCAIN1_1=1\r\n", "CAIN1_1", true},
        {"[IN]\r\nCAIN1_1=2\r\n", "CAIN1_1", true},
        {"[IN]\r\nSNIN5_128=-1\r\n", "SNIN5_128", true},
        {"[IN]\r\nCAIN1_1=word\r\n", "CAIN1_1", false},
        {"[IN]\r\nCAIN1_1=\r\n", "CAIN1_1", false},
        {"[IN]\r\nCAIN1_1=0\r\n", "CAIN1_1", false},
        {"[OUT]\r\nCAIN1_1=1\r\n", "CAIN1_1", false},
        {"[out]\r\nrsout2_7=1\r\n", "RSOUT2_7", true},
        {"[SSMS]\r\nSSMS_128=1\r\n", "SSMS_128", true},
        {"PWD=\r\n", "EditPassword", QString()},
        {"PWD= 1234 \r\n", "EditPassword", QStringLiteral("1234")},
        {"[PN]\r\nPWD=1234\r\n", "EditPassword", settings::defaultPassword()},
        {"", "EditPassword", settings::defaultPassword()},
        {"[PN]\r\nPN1= +421 900 \r\n", "PN1", QStringLiteral("+421900")},
        {"[PN]\r\nPN1=0905-123\xA0"
         "456\r\n",
         "PN1", QStringLiteral("0905123456")},
        {"[DTMF]\r\nDTMF_O1_1= *1 2 \r\n", "DTMF_O1_1", QStringLiteral("*1 2")},
        {"[pn]\r\npn5=0905\r\n", "PN5", QStringLiteral("0905")},
        {"[PN]\r\nPN2=1\r\nPN2=2\r\n", "PN2", QStringLiteral("1")},
        {"[PN]\r\nPN3=" + QByteArray(40, '7') + "\r\n", "PN3", QString(40, u'7')},
        {"[PN]\r\nPN4=<=>?\r\n", "PN4", QStringLiteral("<=>?")},
        {"[DTMF]\r\nDTMF_O1_2=abc\r\n", "DTMF_O1_2", QStringLiteral("abc")},
        {"[PN]\r\nPN4='0905'\r\n", "PN4", QStringLiteral("0905")},
        {"[SMS]\r\nSMS_IN5_2=1=ON=\xE1\r\n", "SMS_IN5_2", QStringLiteral("1=ON=á")},
        {"[SMS]\r\nDTMF_O1_1=12\r\n", "DTMF_O1_1", QString()},
        {"[DTMF]\r\nDTMF_O2_2=*#1\r\n", "DTMF_O2_2", QStringLiteral("*#1")},
    };
    for (const auto& c : cases) {
        const SettingId id = idOf(QLatin1String(c.setting));
        // The store is filled beforehand, so an expected default proves an assignment: for "HA="
        // the hour must change to 10 from the 22 or 23 that fill put there.
        SettingsStore settings = applied(general + c.lines);
        EXPECT_EQ(valueOf(settings, id), c.expected)
            << c.lines.toStdString() << c.setting << ": " << show(valueOf(settings, id));
    }
}

TEST(ConfigurationReader, FileWithOnlyItsTypeGivesTheValuesAfterNew) {
    // The store behind applied starts out different in each setting, so equality here means that
    // the reader reset them all and did not just leave them alone.
    SettingsStore expected = afterNew();
    SettingsStore settings = applied("[GENERAL]\r\nType=TRQ61-7N\r\n");
    expectSameSettings(settings, expected);
}

TEST(ConfigurationReader, AssignsInItsOwnOrderOnceEach) {
    // Stands in for the store: each setter notes the setting's name and passes the value on, so
    // anything read back during the run is what a real store would give.
    class RecordingSettings final : public settings::Settings {
      public:
        QString text(SettingId id) const override { return store.text(id); }
        void setText(SettingId id, const QString& value) override {
            assigned << catalogue::name(id);
            store.setText(id, value);
        }
        bool flag(SettingId id) const override { return store.flag(id); }
        void setFlag(SettingId id, bool ticked) override {
            assigned << catalogue::name(id);
            store.setFlag(id, ticked);
        }
        int number(SettingId id) override { return store.number(id); }
        void setNumber(SettingId id, qint64 value) override {
            assigned << catalogue::name(id);
            store.setNumber(id, value);
        }
        SettingsStore store;
        QStringList assigned;
    } settings;

    // The reader's order is not the writer's: here CNIN comes before SAIN, the SMS_O and DTMF_O
    // texts alternate, and the password comes last instead of first. Tests of the refused keys
    // depend on this order too.
    QStringList expected;
    for (int n = 1; n <= 128; ++n) expected << QStringLiteral("PN%1").arg(n);
    for (int i = 1; i <= 5; ++i) {
        for (int n = 1; n <= 128; ++n) {
            for (const char* prefix : {"CAIN", "CNIN", "SAIN", "SNIN"}) {
                expected << QStringLiteral("%1%2_%3").arg(QLatin1String(prefix)).arg(i).arg(n);
            }
        }
    }
    for (int k = 1; k <= 2; ++k) {
        for (int n = 1; n <= 128; ++n) {
            for (const char* prefix : {"SSOUT", "RSOUT", "DSOUT"}) {
                expected << QStringLiteral("%1%2_%3").arg(QLatin1String(prefix)).arg(k).arg(n);
            }
        }
    }
    for (int n = 1; n <= 128; ++n) expected << QStringLiteral("SSMS_%1").arg(n);
    expected << "CSpinEditAutoDay"
             << "CSpinEditAutoHour";
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 2; ++j) expected << QStringLiteral("SMS_IN%1_%2").arg(i).arg(j);
    }
    for (int k = 1; k <= 2; ++k) {
        for (int j = 1; j <= 2; ++j) {
            expected << QStringLiteral("SMS_O%1_%2").arg(k).arg(j)
                     << QStringLiteral("DTMF_O%1_%2").arg(k).arg(j);
        }
    }
    for (int i = 1; i <= 5; ++i) expected << QStringLiteral("Time_IN_%1").arg(i);
    expected << "Time_O_1"
             << "Time_O_2"
             << "EditPassword";

    // The file names no setting, so the record shows that missing keys are assigned as well, with
    // their defaults. Comparing the whole list catches a setting that is assigned twice or not at
    // all.
    applyConfiguration(IniReader("[GENERAL]\r\nType=TRQ61-7N\r\n"), settings);
    EXPECT_EQ(settings.assigned, expected);
}

TEST(ConfigurationRoundTrip, EverySettingSurvivesWritingAndReading) {
    // Both variants are needed because a flag that is unticked in one is ticked in the other.
    // Reading into the opposite variant keeps an unassigned setting from matching by chance.
    for (const int variant : {0, 1}) {
        SettingsStore written;
        fill(written, variant);
        SettingsStore read = applied(configurationBytes(written), 1 - variant);
        expectSameSettings(read, written);
    }
}

TEST(ConfigurationRoundTrip, ValuesAfterNewSurvive) {
    SettingsStore written = afterNew();
    SettingsStore read = applied(configurationBytes(written));
    expectSameSettings(read, written);
}

// Texts as the device, a file or the editor can give them: every character of code page 1250,
// line breaks, blanks and quotation marks at the ends, backslashes and what looks like an
// escape.
std::vector<QString> hostileTexts() {
    // The list mixes texts that the reader would trim or strip of quotation marks with texts whose
    // line breaks could pass for headings or keys of their own, such as
    // "prvý\r\n[Timers]\r\nTime_O_2=7".
    std::vector<QString> texts{
        QStringLiteral("1234 "),
        QStringLiteral(" 1234"),
        QStringLiteral("\t7395\t"),
        QStringLiteral(" "),
        QStringLiteral("'0905'"),
        QStringLiteral("\"0905\""),
        QStringLiteral("\"09\"05\""),
        QStringLiteral("\""),
        QStringLiteral("''"),
        QStringLiteral("\"\""),
        QStringLiteral("\" \""),
        QStringLiteral("Poplach!\r\nVstup 5: požiar – dym v sklade"),
        QStringLiteral("prvý\r\n[SMS]"),
        QStringLiteral("prvý\r\n[Timers]\r\nTime_O_2=7"),
        QStringLiteral("prvý\r\nSMS_O2_2=z druhého riadku"),
        QStringLiteral("\r\n"),
        QStringLiteral("a\r\n\r\nb\r\n"),
        QStringLiteral(" a \r\n b "),
        QStringLiteral("a\rb\nc\n\rd"),
        QStringLiteral("\r"),
        QStringLiteral("\n"),
        QStringLiteral("C:\\new\\readme"),
        QStringLiteral("\\n"),
        QStringLiteral("\\r\\n"),
        QStringLiteral("\"\\n\""),
        QStringLiteral("'\\r\\n'"),
        QStringLiteral("\\\\n "),
        QStringLiteral("a\\"),
        QStringLiteral("\\"),
        QStringLiteral("\\\\"),
        QStringLiteral("\"a\\\""),
        QStringLiteral("\\\r\n\\"),
        QStringLiteral("=\"=\"="),
        QStringLiteral("\xa0nbsp\xa0"),
    };
    QByteArray everyByte;
    // Code 0 is left out since the reader refuses a text holding a NUL byte.
    for (int code = 1; code < 256; ++code) everyByte.append(static_cast<char>(code));
    texts.push_back(settings::cp1250::decode(everyByte));
    // The blank in front forces quoting, and the quotation mark at the end must not be taken for
    // the closing one.
    texts.push_back(u' ' + settings::cp1250::decode(everyByte) + u'"');
    // The text is cut to exactly the longest length the reader keeps. Its written spelling is
    // longer, as line breaks and some backslashes take two characters, so the limit must apply to
    // the text after unescaping and not to the line.
    QString longest;
    while (longest.size() < IniReader::kValueLength) longest += QStringLiteral("\\n\r\n\"x ");
    longest.truncate(IniReader::kValueLength);
    texts.push_back(longest);
    return texts;
}

TEST(ConfigurationRoundTrip, EveryTextSurvivesSaveAndOpenOnItsOwnLine) {
    for (const QString& text : hostileTexts()) {
        for (const char* name :
             {"EditPassword", "PN1", "PN128", "SMS_IN1_1", "SMS_O2_2", "DTMF_O1_1", "DTMF_O2_2"}) {
            SettingsStore written;
            fill(written, 0);
            written.setText(idOf(QLatin1String(name)), text);
            const QByteArray file = configurationBytes(written);
            const std::string shown = name + (": " + text.toStdString());
            // The number of breaks stays that of a file without any in its texts, so those of the
            // text have been escaped.
            EXPECT_EQ(file.count('\n'), kLinesWithoutLineBreaks) << shown;
            EXPECT_EQ(file.count('\r'), kLinesWithoutLineBreaks) << shown;
            // A number survives in the spelling the device stores, or the file is not taken.
            const bool number = QLatin1String(name).startsWith(QLatin1String("PN"));
            const settings::TelephoneNumber stored = settings::storedTelephoneNumber(text);
            // A text that is no telephone number is still written, but the check made before
            // reading must name it, and it alone, since fill gives the other numbers acceptable
            // values.
            if (number && !stored.accepted()) {
                EXPECT_EQ(telephoneNumberProblems(IniReader(file), QStringLiteral("f")).size(), 1)
                    << shown;
                continue;
            }
            // The file was already made from the text as given. Changing the expected store only
            // now lets the comparison below allow for the device's spelling, for example a blank
            // left out.
            if (number) written.setText(idOf(QLatin1String(name)), stored.number);
            SettingsStore read = applied(file);
            EXPECT_EQ(read.text(idOf(QLatin1String(name))), number ? stored.number : text) << shown;
            expectSameSettings(read, written);
        }
    }
}

// Only a text that the reading rules would change is written otherwise than it stands.
TEST(ConfigurationWriter, QuotesAndEscapesOnlyTextsThatNeedIt) {
    // Quoting is needed for blanks or tabs at the ends, for line breaks and for equal quotation
    // marks around the text; a lone mark or a differing pair stays bare. Inside quotes, a
    // backslash is doubled only where it would otherwise begin an escape: C:\new, a line break,
    // C:\x is written "C:\\new\r\nC:\x", with the one before n doubled and the one before x left
    // single. Unquoted, C:\new stands as it is.
    const struct {
        QString text;
        const char* value;  // after "PWD="
    } cases[] = {
        {QStringLiteral("7395"), "7395"},
        {QString(), ""},
        {QStringLiteral("a b"), "a b"},
        {QStringLiteral("\"x"), "\"x"},
        {QStringLiteral("'x\""), "'x\""},
        {QStringLiteral("\""), "\""},
        {QStringLiteral("C:\\new"), "C:\\new"},
        {QStringLiteral("\\r\\n"), "\\r\\n"},
        {QStringLiteral("1=\"a\"="), "1=\"a\"="},
        {QStringLiteral("1234 "), "\"1234 \""},
        {QStringLiteral("\t1234"), "\"\t1234\""},
        {QStringLiteral("'0905'"), "\"'0905'\""},
        {QStringLiteral("\"0905\""), "\"\"0905\"\""},
        {QStringLiteral("Poplach!\r\nVstup 5"), "\"Poplach!\\r\\nVstup 5\""},
        {QStringLiteral("a\rb\n"), "\"a\\rb\\n\""},
        {QStringLiteral("C:\\new\r\nC:\\x"), "\"C:\\\\new\\r\\nC:\\x\""},
        {QStringLiteral("\\\r\n"), "\"\\\\\\r\\n\""},
        {QStringLiteral("\\\\ "), "\"\\\\\\ \""},
        {QStringLiteral("'\\n'"), "\"'\\\\n'\""},
        {QStringLiteral("x\\ "), "\"x\\ \""},
    };
    for (const auto& c : cases) {
        SettingsStore settings = afterNew();
        settings.setText(idOf("EditPassword"), c.text);
        // Index 2 is the password's line, after the [GENERAL] heading and Type.
        EXPECT_EQ(configurationLines(settings)[2], QStringLiteral("PWD=") + QLatin1String(c.value))
            << c.text.toStdString();
    }
}

TEST(ConfigurationRoundTrip, KeepsWhatTheSettingsCanHold) {
    SettingsStore written;
    fill(written, 0);
    // These values exceed what reading keeps: the 2100 characters are cut to kValueLength, and
    // 70000, which the writer passes on as typed, is lowered to 65535 by the reader.
    written.setText(idOf("SMS_O2_1"), QString(2100, u'x'));
    written.numberField(idOf("Time_O_1")).setText("70000");

    SettingsStore read = applied(configurationBytes(written));
    EXPECT_EQ(read.text(idOf("SMS_O2_1")), QString(IniReader::kValueLength, u'x'));
    EXPECT_EQ(read.number(idOf("Time_O_1")), 65535);
}

// Writing what a file gave, and reading that again, gives the same file: whatever the first file
// held, its settings survive.
TEST(ConfigurationRoundTrip, NormalizingItsOwnOutputGivesTheSameBytes) {
    const QByteArray general = "[GENERAL]\r\nType=TRQ61-7N\r\n";
    const QByteArray files[] = {
        general + "PWD=\" 7395\"\r\n",
        general + "PWD=\"\"7395\"\"\r\n",
        general + "PWD= \t'7395' \r\n",
        general + "PWD=\"a\\\\\\r\\n\\x\\\"\r\n",
        general + "[SMS]\r\nSMS_IN1_1=first\r\nsecond\r\nSMS_IN1_2=\"\\\\n\\\"\r\n",
        general + "[SMS]\r\nSMS_IN1_1=\"a\\rb\\nc\\r\\n\"\r\n[PN]\r\nPN1=  '\"1\"'\r\n",
        general + "[DTMF]\r\nDTMF_O1_1=\"" + QByteArray(3000, '\\') + "\"\r\n",
        general + "[Timers]\r\nTime_O_1=99999\r\n[SSMS]\r\nHA=$ff\r\nDA=-4\r\n",
    };
    // The first reading may change what the file says; the second may not. HA=$ff is read as 255
    // and lowered to 23, and DA=-4 is raised to 0; the normalized file then says 23 and 0, which
    // come back unchanged. Comparing the bytes covers the spelling as well as the values.
    for (const QByteArray& file : files) {
        SettingsStore once = afterNew();
        applyConfiguration(IniReader(file), once);
        const QByteArray normalized = configurationBytes(once);
        SettingsStore twice = afterNew();
        applyConfiguration(IniReader(normalized), twice);
        EXPECT_EQ(configurationBytes(twice), normalized) << file.toStdString();
    }
}

// A file written before texts were quoted and escaped: an SMS text with a line break ran on over
// two lines, and its second line is read as a line of the file in its own right.
TEST(ConfigurationReader, FileWithATwoLineTextWrittenBeforeReadsAsThen) {
    SettingsStore written;
    fill(written, 0);
    written.setText(idOf("SMS_IN1_2"), QStringLiteral("own line"));
    const QStringList lines = configurationLines(written);
    // One list entry is replaced by a text with a bare line break in it, so joining the list gives
    // two lines of the file where the writer would now give one.
    const auto writtenBefore = [&lines](const QString& secondLine) {
        QStringList before = lines;
        const qsizetype at = before.indexOf(QRegularExpression(QStringLiteral("^SMS_IN1_1=.*")));
        before[at] = QStringLiteral("SMS_IN1_1=first\r\n") + secondLine;
        return settings::cp1250::encode(before.join("\r\n") + "\r\n").value();
    };
    const SettingId first = idOf("SMS_IN1_1");
    const QStringList smsKeysAfterFirst{"SMS_IN1_2", "SMS_IN2_1", "SMS_IN5_2", "SMS_O1_1",
                                        "SMS_O2_2"};

    // A heading as the second line ends the section, and the SMS keys after it are lost to their
    // defaults. This holds even if it says [SMS] again: a repeated section is not joined to the
    // first one. From the true [DTMF] heading onwards the file reads normally.
    for (const char* head : {"[X]", "[SMS]", "[sms]"}) {
        SettingsStore read = applied(writtenBefore(QLatin1String(head)));
        EXPECT_EQ(read.text(first), "first") << head;
        for (const QString& key : smsKeysAfterFirst) {
            EXPECT_EQ(read.text(idOf(key)), QString()) << head << ' ' << key.toStdString();
        }
        EXPECT_EQ(read.text(idOf("DTMF_O1_1")), written.text(idOf("DTMF_O1_1"))) << head;
        EXPECT_EQ(read.number(idOf("Time_O_2")), written.number(idOf("Time_O_2"))) << head;
    }

    // A second line that looks like a key of [SMS] comes before the real SMS_O2_2, and the first
    // of two equal keys wins. The section goes on, so SMS_IN1_2 is still found.
    SettingsStore read = applied(writtenBefore(QStringLiteral("SMS_O2_2=from the second line")));
    EXPECT_EQ(read.text(first), "first");
    EXPECT_EQ(read.text(idOf("SMS_O2_2")), "from the second line");
    EXPECT_EQ(read.text(idOf("SMS_IN1_2")), "own line");

    // Here the second line repeats the key it belongs to and is ignored, as the earlier line has
    // already given the value.
    EXPECT_EQ(applied(writtenBefore(QStringLiteral("SMS_IN1_1=second"))).text(first), "first");
}

// The device ends a text at its first zero byte, so a value holding one would be written as
// less than it shows: the text keeps its default, and the caller learns which keys.
TEST(ConfigurationReader, RefusesTextsHoldingANulByte) {
    const QByteArray general = "[GENERAL]\r\nType=TRQ61-7N\r\n";
    SettingsStore settings;
    fill(settings, 0);
    QByteArray file = general +
                      "PWD=73@957395\r\n[PN]\r\nPN2=1@\r\nPN3=0905\r\n[SMS]\r\nSMS_O1_1=\"@\"\r\n"
                      "[IN]\r\nCAIN1_1=1@\r\n";
    // The @ signs mark where zero bytes go, since a plain literal would end at the first one.
    file.replace('@', '\0');
    const QStringList refused = applyConfiguration(IniReader(file), settings);
    // The keys come in the order in which the reader assigns, so PWD is last although it stands
    // first in the file, and it has its name from the file instead of EditPassword. CAIN1_1 is
    // missing because a number with a NUL byte is not refused.
    EXPECT_EQ(refused, QStringList({"PN2", "SMS_O1_1", "PWD"}));
    EXPECT_EQ(settings.text(idOf("EditPassword")), settings::defaultPassword());
    EXPECT_EQ(settings.text(idOf("PN2")), QString());
    EXPECT_EQ(settings.text(idOf("PN3")), "0905");
    EXPECT_EQ(settings.text(idOf("SMS_O1_1")), QString());
    // A number is read up to the NUL, as the Windows program reads it.
    EXPECT_TRUE(settings.flag(idOf("CAIN1_1")));
    // The same store takes a further file, and the list is empty again: it tells of one call and
    // does not build up.
    EXPECT_EQ(applyConfiguration(IniReader(general + "PWD=7395\r\n"), settings), QStringList());
}

// A number that the device would store as another digit or cut short is named before any
// setting is taken; blanks and dashes are left out of the number that is taken.
TEST(ConfigurationReader, NamesTheNumbersThatTheDeviceWouldStoreAsOthers) {
    // Only PN3 and PN9 are at fault. The blank and dash of PN2 are droppable, the empty PN10 is a
    // valid number, and PN11 stands under [SMS], where no number is read. The caller's file name
    // is put in front of each message.
    const QByteArray file =
        "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN2=+421 900-123\r\nPN3=12a4\r\n"
        "PN9=(0905)123\r\nPN10=\r\n[SMS]\r\nPN11=x\r\n";
    EXPECT_EQ(telephoneNumberProblems(IniReader(file), QStringLiteral("a.cfg")),
              QStringList({"a.cfg: PN3 cannot hold \"a\": a telephone number takes digits and +, "
                           "and its blanks and dashes are left out.",
                           "a.cfg: PN9 cannot hold \"(\": a telephone number takes digits and +, "
                           "and its blanks and dashes are left out."}));
    const QByteArray stored = "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN2=+421 900-123\r\n";
    EXPECT_EQ(telephoneNumberProblems(IniReader(stored), QStringLiteral("a.cfg")), QStringList());
    EXPECT_EQ(applied(stored).text(idOf("PN2")), "+421900123");
}

TEST(ConfigurationRoundTrip, KeysOfAMissingSectionTakeTheirDefaults) {
    SettingsStore written;
    fill(written, 0);
    QStringList lines = configurationLines(written);
    const qsizetype in = lines.indexOf("[IN]");
    const qsizetype out = lines.indexOf("[OUT]");
    // Removes the [IN] heading and its keys up to, but not including, [OUT]. The keys of [Timers]
    // stay in the file but lose their heading, so both ways of missing a section are covered.
    lines.remove(in, out - in);
    lines.removeAll("[Timers]");  // its keys now follow [DTMF]

    SettingsStore read = applied(settings::cp1250::encode(lines.join("\r\n")).value());
    for (SettingId id = 0; id < catalogue::settingCount(); ++id) {
        const FamilyId family = catalogue::locate(id).family->id;
        const bool inIn = family == FamilyId::CAIN || family == FamilyId::CNIN ||
                          family == FamilyId::SAIN || family == FamilyId::SNIN;
        const bool inTimers = family == FamilyId::Time_IN || family == FamilyId::Time_O;
        // Settings of the two lost sections must return to their defaults after New; the rest must
        // match what was written, which shows that the loss does not spread.
        const Value expected = inIn || inTimers
                                   ? catalogue::initialValue(id, catalogue::Phase::AfterNew)
                                   : valueOf(written, id);
        EXPECT_EQ(valueOf(read, id), expected) << catalogue::name(id).toStdString();
    }
}

// A partial file changes what it names and nothing else, whatever the defaults: a key
// present with a malformed flag or number keeps the value too, an empty text empties.
TEST(ConfigurationReader, APartialFileChangesOnlyTheSettingsItNames) {
    SettingsStore settings;
    fill(settings, 0);
    // The copy must be taken before the file is applied, as it supplies the expected value of each
    // setting the file leaves alone.
    SettingsStore before = settings;
    const QByteArray file =
        "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\npn7=+421900\r\nPN8=\r\n[IN]\r\nCAIN3_7=1\r\n"
        "CNIN3_7=word\r\n[SSMS]\r\nHA=\r\nDA=40\r\n[SMS]\r\nPN9=0905\r\n";
    // With KeepsValue, an unreadable or empty number counts as not given: CNIN3_7=word and HA=
    // change nothing. DA=40 is readable and is lowered to 31, and PN8= is a valid text that
    // empties the number. PN9 stands under [SMS] and so is not found.
    EXPECT_EQ(applyConfiguration(IniReader(file), settings, Missing::KeepsValue), QStringList());
    const std::map<QString, Value> changed{{"PN7", Value{QStringLiteral("+421900")}},
                                           {"PN8", Value{QString()}},
                                           {"CAIN3_7", Value{true}},
                                           {"CSpinEditAutoDay", Value{31}}};
    for (SettingId id = 0; id < catalogue::settingCount(); ++id) {
        const auto found = changed.find(catalogue::name(id));
        const Value expected = found != changed.end() ? found->second : valueOf(before, id);
        EXPECT_EQ(valueOf(settings, id), expected) << catalogue::name(id).toStdString();
    }
}

TEST(ConfigurationReader, NamesTheKeysNoSettingIsReadFrom) {
    const QByteArray file =
        "[general]\r\ntype=TRQ61-7N\r\nPWD=1\r\nPN1=2\r\n[PN]\r\npn7=1\r\nPN07=1\r\nPN129=1\r\n"
        "[IN]\r\nCAIN3_7=1\r\nSSOUT1_1=1\r\n[Timers]\r\nTime_O_1=1\r\nHA=1\r\n[Notes]\r\nby=me\r\n";
    // The list is sorted with capitals ahead of small letters, so [general] comes last, and
    // headings and keys keep the file's spelling. A key counts by its section: PN1 is unknown in
    // [general] and HA in [Timers]. "pn7" is accepted, but "PN07" is not PN7, as leading zeros are
    // no part of a key.
    EXPECT_EQ(keysOfNoSetting(IniReader(file)),
              QStringList({"[IN] SSOUT1_1", "[Notes] by", "[PN] PN07", "[PN] PN129", "[Timers] HA",
                           "[general] PN1"}));
    // The writer's own file must have no such key, or a saved configuration would be reported as
    // partly unread.
    SettingsStore settings;
    EXPECT_EQ(keysOfNoSetting(IniReader(configurationBytes(settings))), QStringList());
}

TEST(ConfigurationWriter, WrittenValueIsTheValueOfTheKeyLine) {
    SettingsStore settings;
    fill(settings, 1);
    settings.setText(idOf("SMS_IN2_1"), QStringLiteral(" blank first"));
    const QStringList lines = configurationLines(settings);
    for (const char* name : {"PN7", "SMS_IN2_1", "CAIN3_17", "Time_O_1"}) {
        // For these settings the key equals the catalogue's name, so the line can be put together
        // from it. The day is checked separately below because its key in the file is DA.
        const QString line = QString::fromLatin1(name) + u'=' + writtenValue(settings, idOf(name));
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    }
    EXPECT_EQ(writtenValue(settings, idOf("SMS_IN2_1")), QStringLiteral("\" blank first\""));
    EXPECT_TRUE(lines.contains("DA=" + writtenValue(settings, idOf("CSpinEditAutoDay"))));
}

}  // namespace
}  // namespace trq::config
