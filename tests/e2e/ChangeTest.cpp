/*
 * Runs the trq61ctl program against simulated devices and compares their saved memory images
 * before and after. Setup stores a known configuration in device.img and keeps a copy; each change
 * then starts a simulator on that file, runs one command with a trace, and stops the simulator so
 * that the image is saved. The expected image comes from encoding the same change offline and
 * laying the frames over the copy. The tests share the files of one folder, so a test that runs
 * several commands restores the image and the trace in between where its checks need it.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "EndToEnd.h"
#include "TerminalRun.h"
#include "settings/SettingsCatalogue.h"
#include "transfer/MemoryMap.h"

// get, set and write --only against the simulator: what they change in the device's memory
// image, byte for byte, and what they leave alone.
namespace trq::e2e {
namespace {

// TRQ61_TEST_DATA has to be a string literal set by the build, as it is joined to the file name at
// compile time.
const QString kConfiguration = QStringLiteral(TRQ61_TEST_DATA "/technician.cfg");
// The write command: sixteen bytes 0x0E, as the trace shows what goes out.
const QByteArray kWriteCommandTraced = "> " + QByteArray(16, '\x0E').toHex(' ') + '\n';

// Byte offsets of the image, from the memory map: the block of the numbers 7 and 8 (7 in data
// bytes 0 to 7, 8 in 8 to 15), bit 6 of the first byte of the CAIN3 and SSOUT1 bit maps
// (entry 7), the second text of output 1, the timer of input 3 (most significant byte first).
constexpr int kNumber7 = 48;
// Numbers take eight bytes each from offset 0, so number 7 starts at 6 * 8 = 48 and number 8 at 7
// * 8 = 56.
constexpr int kNumber8 = 56;
constexpr int kNumberBytes = 8;
constexpr int kCain3 = 2848;
constexpr int kSsout1 = 3136;
constexpr int kSmsO1Off = 2432;
constexpr int kSmsBytes = 128;
// The timer takes two bytes, here and at 8197. A value such as 45 fits in the second, leaving the
// first at zero.
constexpr int kTimeIn3 = 8196;
// The log covers 4096 to 8191; the end is exclusive. A login leaves records there, so comparisons
// have to treat it apart from the settings.
constexpr int kEventsOffset = 4096;
constexpr int kEventsEnd = 8192;

std::set<int> range(int first, int count) {
    std::set<int> offsets;
    // The end is exclusive: range(48, 8) gives 48 to 55.
    for (int offset = first; offset < first + count; ++offset) offsets.insert(offset);
    return offsets;
}

// Where two images differ outside the event log.
std::set<int> changedOffsets(const QByteArray& before, const QByteArray& after) {
    std::set<int> offsets;
    // Compares up to the end of the shorter image; a difference in length is not reported here.
    for (int offset = 0; offset < std::min(before.size(), after.size()); ++offset) {
        const bool event = offset >= kEventsOffset && offset < kEventsEnd;
        if (!event && before[offset] != after[offset]) offsets.insert(offset);
    }
    return offsets;
}

bool within(const std::set<int>& offsets, const std::set<int>& allowed) {
    // std::includes needs both sides sorted, which std::set guarantees. An empty set lies within
    // any other, so a test that expects a change has to check for one separately.
    return std::includes(allowed.begin(), allowed.end(), offsets.begin(), offsets.end());
}

// Holds the starting image and the helpers that produce, change and predict an image. The helpers
// pass their data through files in the test's folder: encode() leaves its result in "frames", and
// change() works on "device.img" and "trace".
class EndToEndChange : public EndToEndTest {
  protected:
    // A device that the technician's configuration was written to, holding the password of the
    // tests: what a read and a write back gives again, so only a change shows.
    void SetUp() override {
        EndToEndTest::SetUp();
        // Has to come first, as the next step reads the "frames" file that this one writes.
        ASSERT_EQ(encode(withLines({})), 0);
        put("device.img", withFramesStored(patternImage(), contentOf("frames"), kWriteFrameCount));
        // Every later comparison starts from the file as stored.
        start_ = contentOf("device.img");
    }

    // The technician's configuration with `lines` put first in their sections (the first key
    // line counts), and the tests' password.
    QByteArray withLines(const std::map<QByteArray, QByteArray>& lines) const {
        QFile file(kConfiguration);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray content = file.readAll();
        // A copy, because the password line is added to it.
        std::map<QByteArray, QByteArray> all = lines;
        // Appends, so lines that a test gives for GENERAL stay, ahead of the password.
        all["GENERAL"] += "PWD=K\xBE\xFA\xE8-7395\r\n";  // the password in code page 1250
        for (const auto& [section, added] : all) {
            // The section head is matched together with its line end, so the new lines go directly
            // below it and before the section's own keys. For "PN" that is right after "[PN]".
            const QByteArray head = '[' + section + "]\r\n";
            const qsizetype at = content.indexOf(head);
            EXPECT_GE(at, 0) << section.toStdString();
            content.insert(at + head.size(), added);
        }
        return content;
    }

    // The frames of a configuration into the file "frames"; the exit code.
    int encode(const QByteArray& configuration) const {
        put("encoded.cfg", configuration);
        // Each call overwrites "encoded.cfg" and "frames", so the frames must be used before the
        // next configuration is encoded.
        return runTrq61ctl({QStringLiteral("encode"), path("encoded.cfg"), path("frames")})
            .exitCode;
    }

    // The device after a write of the technician's configuration changed by `lines`.
    QByteArray writtenWith(const std::map<QByteArray, QByteArray>& lines) const {
        EXPECT_EQ(encode(withLines(lines)), 0);
        // The expected result without a simulator: the whole changed configuration is encoded and
        // its frames are laid over the starting image. A command that changes a few settings on
        // the device must end with the same bytes.
        return withFramesStored(start_, contentOf("frames"), kWriteFrameCount);
    }

    // trq61ctl against a simulator on the image, which is saved when it stops.
    ProgramRun change(const QStringList& command) const {
        SimulatedDevice device(simOptions("device.img"));
        EXPECT_FALSE(device.port().isEmpty());
        // Appends the trace option to the command, so a test can check afterwards which bytes went
        // out, or that none did.
        const ProgramRun run =
            runOnline(device, QStringList(command) << QStringLiteral("--trace") << path("trace"));
        // The stop comes before the return, since callers read the image straight away and it is
        // saved only now.
        EXPECT_TRUE(device.stop());
        return run;
    }

    // The content of device.img after setup. Tests compare against it and put it back between
    // runs; none changes it.
    QByteArray start_;
};

TEST_F(EndToEndChange, SetChangesANumberAndTwoPermissionsAndNoOtherByte) {
    const ProgramRun run = change({QStringLiteral("set"), QStringLiteral("PN7=+421900123456"),
                                   QStringLiteral("CAIN3_7=1"), QStringLiteral("SSOUT1_7=1")});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    // Three settings change, yet all 239 blocks are sent, which is why the checks below look for
    // damage in the rest of the image.
    EXPECT_EQ(run.out, QByteArray("PN7: \"\" → \"+421900123456\"\n"
                                  "CAIN3_7: 0 → 1\n"
                                  "SSOUT1_7: 0 → 1\n"
                                  "3 settings changed; the TRQ61-7N confirmed all 239 blocks.\n"));
    const QByteArray after = contentOf("device.img");
    // Compares with a full write of the same three values. Records of the login are left out, as
    // the offline image has had no login.
    EXPECT_TRUE(sameBesideLoginRecords(
        writtenWith(
            {{"PN", "PN7=+421900123456\r\n"}, {"IN", "CAIN3_7=1\r\n"}, {"OUT", "SSOUT1_7=1\r\n"}}),
        after));
    // Eight bytes for the number and one for each bit map.
    std::set<int> allowed = range(kNumber7, kNumberBytes);
    allowed.insert({kCain3, kSsout1});
    const std::set<int> changed = changedOffsets(start_, after);
    EXPECT_TRUE(within(changed, allowed)) << changed.size();
    // Entry 7 is bit 6, or 0x40. Combining it with the old byte also shows that the other seven
    // entries in that byte kept their values.
    EXPECT_EQ(after[kCain3], start_[kCain3] | '\x40');
    EXPECT_EQ(after[kSsout1], start_[kSsout1] | '\x40');
}

TEST_F(EndToEndChange, WriteOnlyTakesTheKeysOfAPartialFileAndNoOtherByte) {
    // Every key it lacks has a default that differs from the device's value: none may be taken.
    put("part.cfg",
        "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN8=0905111222\r\n[SMS]\r\nSMS_O1_2=Vypni 1\r\n"
        "[Timers]\r\nTime_IN_3=45\r\n");
    const ProgramRun run =
        change({QStringLiteral("write"), QStringLiteral("--only"), path("part.cfg")});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    // The change is shown with the value the device held before, so the command must have read the
    // device first.
    EXPECT_TRUE(run.out.contains("PN8: \"\" → \"0905111222\"\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("3 settings changed")) << run.out.toStdString();
    const QByteArray after = contentOf("device.img");
    EXPECT_TRUE(sameBesideLoginRecords(writtenWith({{"PN", "PN8=0905111222\r\n"},
                                                    {"SMS", "SMS_O1_2=Vypni 1\r\n"},
                                                    {"Timers", "Time_IN_3=45\r\n"}}),
                                       after));
    // Number 8 at 56 to 63, the text at 2432 to 2559, and both bytes of the timer.
    std::set<int> allowed = range(kNumber8, kNumberBytes);
    allowed.merge(range(kSmsO1Off, kSmsBytes));
    allowed.insert({kTimeIn3, kTimeIn3 + 1});
    const std::set<int> changed = changedOffsets(start_, after);
    EXPECT_TRUE(within(changed, allowed)) << changed.size();
    // Needed beside the check above, which an image without a single change would pass.
    EXPECT_FALSE(changed.empty());
}

// A device written in Czech keeps its Czech report words, the schedule's copy and every other
// byte beyond the named settings, whatever language set runs in; --lang chooses the words.
TEST_F(EndToEndChange, SetChangesTheNamedSettingsBytesAndNoneBeyondThem) {
    constexpr int kReportWords = 3584;
    // 14 * 32 = 448 bytes, from 3584 to 4031, so the words end below the event log and
    // changedOffsets() sees them.
    constexpr int kReportWordsBytes = 14 * 32;
    std::set<int> numberAndWords = range(kNumber7, kNumberBytes);
    numberAndWords.merge(range(kReportWords, kReportWordsBytes));
    // The same set command runs twice. Without --lang the report words must stay as they are, so
    // just the number's bytes may change; with --lang en the words may change as well.
    const struct {
        const char* name;
        QStringList options;
        std::set<int> allowed;
    } cases[] = {
        {"the device's words", {}, range(kNumber7, kNumberBytes)},
        {"words chosen", {QStringLiteral("--lang"), QStringLiteral("en")}, numberAndWords},
    };
    put("czech.cfg", withLines({{"SSMS", "DA=9\r\nHA=7\r\n"}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts afresh from the pattern image and has the Czech configuration written
        // to it, as the case with English words would otherwise affect a later one.
        put("device.img", patternImage());
        ASSERT_EQ(change({QStringLiteral("write"), QStringLiteral("--lang"), QStringLiteral("cs"),
                          path("czech.cfg")})
                      .exitCode,
                  0);
        const QByteArray before = contentOf("device.img");
        // Confirms that Czech words really reached the image; without them the case could not show
        // that they are kept.
        ASSERT_TRUE(before.contains("Sepnuty"));
        const ProgramRun run = change(
            QStringList{QStringLiteral("set"), QStringLiteral("PN7=+421905000777")} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
        const std::set<int> changed = changedOffsets(before, contentOf("device.img"));
        EXPECT_TRUE(within(changed, c.allowed)) << changed.size() << " bytes, the first at "
                                                << (changed.empty() ? -1 : *changed.begin());
        // The arguments are the other way round here: the first seven bytes of the number must all
        // have changed. The eighth is left open, as it may keep its value.
        EXPECT_TRUE(within(range(kNumber7, 7), changed));
    }
}

// Each leaves the image as it was (the login aside) and sends no write command.
TEST_F(EndToEndChange, WhatChangesNothingWritesNothing) {
    // These values are the ones the device already holds.
    put("same.cfg",
        "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN1=+421905111222\r\n[SSMS]\r\nHA=8\r\n");
    put("part.cfg", "[GENERAL]\r\nType=TRQ61-7N\r\n[Timers]\r\nTime_O_2=7\r\n");
    // PN07 is not PN7. A file with an unknown key gives a warning and goes on, whereas set refuses
    // such a name.
    put("misspelt.cfg", "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN07=0905\r\n");
    // The new password 4444 must not turn up in the output, not even as the new value of a change.
    put("password.cfg", "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=4444\r\n");
    put("other.cfg", "[GENERAL]\r\nType=TRQ61-7M\r\n[Timers]\r\nTime_O_2=7\r\n");
    // Refusals that need no device, for a value, a name or a file of another type, come before the
    // login. In the first case two bad values are reported in one run, and the good third one is
    // not written either.
    const struct Case {
        const char* name;
        QStringList command;
        int exitCode;
        const char* told;  // on stdout for 0, else on stderr
        bool loggedIn;
        // Empty by default. A search for an empty text succeeds, so cases without a warning pass
        // that check.
        const char* warned = "";
    } cases[] = {
        {"refused values",
         {QStringLiteral("set"), QStringLiteral("PN7=0900→123"), QStringLiteral("Time_O_1=70000"),
          QStringLiteral("CAIN3_7=1")},
         1,
         "PN7 cannot hold \"→\": a telephone number takes digits and +, and its blanks and "
         "dashes are left out.\n"
         "Time_O_1 takes a whole number from 0 to 65535, not \"70000\".\n",
         false},
        {"unknown name",
         {QStringLiteral("set"), QStringLiteral("PN07=1"), QStringLiteral("CAIN3_7=1")},
         1,
         "No setting is named \"PN07\". Did you mean PN7?",
         false},
        {"the access password on the command line",
         {QStringLiteral("set"), QStringLiteral("EditPassword=1234")},
         1,
         "set takes no EditPassword",
         false},
        {"dry run of set",
         {QStringLiteral("set"), QStringLiteral("PN7=0900123"), QStringLiteral("--dry-run")},
         0,
         "PN7: \"\" → \"0900123\"\nDry run: nothing was written.\n",
         true},
        {"dry run of set with a value no one could type",
         {QStringLiteral("set"), QStringLiteral("PN7=0900?123"), QStringLiteral("--dry-run")},
         0,
         "PN7: \"\" → \"0900?123\"\nDry run: nothing was written.\n",
         true,
         "Warning: PN7 is given \"?\", which its field's keys do not let a person type (they "
         "take digits and +).\n"},
        {"write --only of a new access password",
         {QStringLiteral("write"), QStringLiteral("--only"), path("password.cfg"),
          QStringLiteral("--dry-run")},
         0,
         "EditPassword: (the access password is not shown)\nDry run: nothing was "
         "written.\n",
         true},
        {"set to the values held",
         {QStringLiteral("set"), QStringLiteral("PN1=+421905111222"), QStringLiteral("CAIN1_1=1"),
          QStringLiteral("Time_O_1=65535")},
         0,
         "No change: the TRQ61-7N holds these values. Nothing was written.\n",
         true},
        {"dry run of write --only",
         {QStringLiteral("write"), QStringLiteral("--only"), path("part.cfg"),
          QStringLiteral("--dry-run")},
         0,
         "Time_O_2: 0 → 7\nDry run: nothing was written.\n",
         true},
        {"write --only of the values held",
         {QStringLiteral("write"), QStringLiteral("--only"), path("same.cfg")},
         0,
         "No change: the TRQ61-7N holds these values. Nothing was written.\n",
         true},
        {"write --only of a misspelt key",
         {QStringLiteral("write"), QStringLiteral("--only"), path("misspelt.cfg")},
         0,
         "No change: the TRQ61-7N holds these values. Nothing was written.\n",
         true,
         "misspelt.cfg: [PN] PN07 is no key of a setting: it changes nothing.\n"},
        {"write --only of another type",
         {QStringLiteral("write"), QStringLiteral("--only"), path("other.cfg")},
         2,
         "Súbor neobsahuje konfiguráciu TRQ61-7N!",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = change(c.command);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.error.toStdString();
        // Results go to standard output and refusals to standard error, so the exit code decides
        // where to look.
        const QByteArray& told = c.exitCode == 0 ? run.out : run.error;
        EXPECT_TRUE(told.contains(c.told)) << told.toStdString();
        // Neither the password of password.cfg nor the one used for the login may be printed.
        EXPECT_FALSE(run.out.contains("4444") || run.out.contains(kPassword.toUtf8()));
        EXPECT_TRUE(run.error.contains(c.warned)) << run.error.toStdString();
        EXPECT_FALSE(contentOf("trace").contains(kWriteCommandTraced));
        // The trace must be empty exactly when no login is expected, which shows that the port was
        // not used.
        EXPECT_EQ(contentOf("trace").isEmpty(), !c.loggedIn);
        if (c.loggedIn) {
            // A login leaves its records in the log, so these images are compared without them;
            // where there was no login the image must match in full.
            EXPECT_TRUE(sameBesideLoginRecords(start_, contentOf("device.img")));
        } else {
            EXPECT_EQ(contentOf("device.img"), start_);
        }
        // Restores both files for the next case. A trace left from a case with a login would fail
        // one that expects none.
        put("device.img", start_);
        put("trace", {});
    }
}

// Numbers as customers write them, given by set and by write --only: the device then holds
// exactly the number reported as the new value, or the number is refused and the device left as
// it was, untouched.
TEST_F(EndToEndChange, ATelephoneNumberIsStoredAsReportedOrRefused) {
    // Blanks and dashes are dropped and the rest is kept. Brackets, slashes, dots and letters
    // cause a refusal, among them the letter O in "+42190O123456", which is easily taken for a
    // zero.
    const struct {
        const char* given;
        const char* stored;  // nullptr: refused
    } cases[] = {
        {"+421 900 123 456", "+421900123456"},
        {"0905-123-456", "0905123456"},
        {"0905 123 456", "0905123456"},
        {"(0905)123", nullptr},
        {"+42190O123456", nullptr},
        {"12a4", nullptr},
        {"0905/123.456", nullptr},
    };
    for (const auto& c : cases) {
        // Each spelling goes through both ways in, as they must follow the same rules: seven
        // spellings make fourteen runs.
        for (const bool byFile : {false, true}) {
            SCOPED_TRACE(std::string(c.given) + (byFile ? " by write --only" : " by set"));
            // Put back first, since an accepted number from the previous run would otherwise
            // already be in the device and no change would be reported.
            put("device.img", start_);
            put("trace", {});
            put("number.cfg",
                QByteArray("[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN7=") + c.given + "\r\n");
            const QStringList command =
                byFile ? QStringList{QStringLiteral("write"), QStringLiteral("--only"),
                                     path("number.cfg"), QStringLiteral("--json")}
                       : QStringList{QStringLiteral("set"),
                                     QStringLiteral("PN7=") + QLatin1String(c.given),
                                     QStringLiteral("--json")};
            const ProgramRun run = change(command);
            const QByteArray after = contentOf("device.img");
            if (!c.stored) {
                EXPECT_NE(run.exitCode, 0);
                EXPECT_TRUE(run.error.contains("PN7 cannot hold")) << run.error.toStdString();
                // Refused before the port is opened: not even a login.
                EXPECT_EQ(after, start_);
                EXPECT_TRUE(contentOf("trace").isEmpty());
                continue;
            }
            ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
            const QJsonObject reported = QJsonDocument::fromJson(run.out).object();
            const QJsonArray changes = reported.value(QStringLiteral("changes")).toArray();
            // Exactly one change is expected, and the next line takes the first, so a wrong count
            // stops the test.
            ASSERT_EQ(changes.size(), 1) << run.out.toStdString();
            EXPECT_EQ(changes[0].toObject().value(QStringLiteral("new")).toString(),
                      QLatin1String(c.stored));
            // Points into "after", which has to outlive the unpacking below.
            const auto* number = reinterpret_cast<const quint8*>(after.constData()) + kNumber7;
            // Unpacks what the image really holds. Together with the check on the reported value
            // this shows that report and memory agree on the number.
            EXPECT_EQ(transfer::unpackTelephoneNumber(
                          std::span<const quint8, kNumberBytes>(number, kNumberBytes)),
                      QLatin1String(c.stored));
        }
    }
}

TEST_F(EndToEndChange, GetPrintsTheValuesAsTheFileSpellsThem) {
    // The values come back in the order asked for, not in that of the memory. Permissions print as
    // 0 or 1, and an empty number still gets its line, "PN7=".
    const ProgramRun run = change({QStringLiteral("get"), QStringLiteral("PN1"),
                                   QStringLiteral("SAIN3_17"), QStringLiteral("CNIN3_17"),
                                   QStringLiteral("SMS_O1_1"), QStringLiteral("CSpinEditAutoHour"),
                                   QStringLiteral("Time_O_1"), QStringLiteral("PN7")});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(run.out, QByteArray("PN1=+421905111222\nSAIN3_17=1\nCNIN3_17=0\nSMS_O1_1=ZAP1\n"
                                  "CSpinEditAutoHour=8\nTime_O_1=65535\nPN7=\n"));

    // In JSON the values keep their types: a text, true for a permission and a plain number for
    // the timer.
    const ProgramRun json =
        change({QStringLiteral("get"), QStringLiteral("PN1"), QStringLiteral("SAIN3_17"),
                QStringLiteral("Time_O_1"), QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.error.toStdString();
    const QJsonObject told = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(told[QStringLiteral("command")], QStringLiteral("get"));
    EXPECT_EQ(told[QStringLiteral("outcome")], QStringLiteral("ok"));
    EXPECT_EQ(told[QStringLiteral("values")].toObject(),
              (QJsonObject{{QStringLiteral("PN1"), QStringLiteral("+421905111222")},
                           {QStringLiteral("SAIN3_17"), true},
                           {QStringLiteral("Time_O_1"), 65535}}));
}

TEST_F(EndToEndChange, GetOfAnUnknownNameSuggestsTheNearestAndReadsNothing) {
    // Names are case-sensitive, so "pn7" is unknown. PWD and HA are keys of the file, but the
    // settings behind them go by other names, which are suggested. "Zvonenie" resembles none and
    // gets the general hint.
    const struct {
        const char* typed;
        const char* suggested;
    } cases[] = {
        {"pn7", "Did you mean PN7?"},
        {"PWD", "Did you mean EditPassword?"},
        {"HA", "Did you mean CSpinEditAutoHour?"},
        {"Time_0_1", "Did you mean Time_O_1, Time_IN_1, Time_O_2?"},
        {"SMS_IN1", "Did you mean SMS_IN1_1, SMS_IN1_2?"},
        {"Zvonenie", "Names are those of the configuration file"},
    };
    for (const auto& c : cases) {
        // PN1 is a good name, yet the command must print nothing at all: one unknown name stops it
        // before the device is read.
        const ProgramRun run =
            change({QStringLiteral("get"), QStringLiteral("PN1"), QString::fromLatin1(c.typed)});
        EXPECT_EQ(run.exitCode, 1) << c.typed;
        EXPECT_TRUE(run.error.contains(QByteArray("No setting is named \"") + c.typed + "\". " +
                                       c.suggested))
            << run.error.toStdString();
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_TRUE(contentOf("trace").isEmpty()) << c.typed;
    }
}

TEST_F(EndToEndChange, SetTellsItsChangesInJson) {
    // The quotes keep the blanks at both ends and are not part of the value. Time_O_2 already
    // holds 0, so it does not appear among the changes and the list has one entry.
    const ProgramRun run = change({QStringLiteral("set"), QStringLiteral("SMS_IN2_1=\" Alarm \""),
                                   QStringLiteral("Time_O_2=0"), QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    const QJsonObject told = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(told[QStringLiteral("command")], QStringLiteral("set"));
    EXPECT_EQ(told[QStringLiteral("dryRun")], false);
    EXPECT_EQ(told[QStringLiteral("confirmedBlocks")], kWriteFrameCount);
    EXPECT_EQ(told[QStringLiteral("changes")].toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("SMS_IN2_1")},
                                      {QStringLiteral("old"), QString()},
                                      {QStringLiteral("new"), QStringLiteral(" Alarm ")}}}));
}

// Every setting but the access password, which set does not take, by its name.
QStringList namesSetTakes() {
    QStringList names;
    // Identifiers run without gaps from 0 to settingCount() - 1, so this loop reaches each setting
    // once.
    for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        if (settings::catalogue::locate(id).family->id != settings::FamilyId::Password) {
            names << settings::catalogue::name(id);
        }
    }
    return names;
}

// The lines get printed, given back to set, change nothing: on the simulator's sample device
// (no image file: it makes one) and on a device of random bytes.
TEST_F(EndToEndChange, SetTakesBackWhatGetPrintedOfEverySetting) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(19);
    QByteArray randomImage(start_.size(), '\0');
    // The cast keeps the low eight bits of each number.
    for (char& byte : randomImage) byte = static_cast<char>(random());
    const struct {
        const char* name;
        QByteArray image;
    } devices[] = {{"sample", {}}, {"random bytes", randomImage}};
    const QStringList names = namesSetTakes();
    for (const auto& device : devices) {
        SCOPED_TRACE(device.name);
        // The file is gone for the sample device, which makes the simulator create its own image;
        // the random device gets its bytes in the next line.
        QFile::remove(path("device.img"));
        if (!device.image.isEmpty()) put("device.img", device.image);
        const ProgramRun get = change(QStringList{QStringLiteral("get")} + names);
        ASSERT_EQ(get.exitCode, 0) << get.error.toStdString();
        // Dropping empty parts removes only what follows the last line end, since a setting
        // without a value still prints its name and "=".
        const QStringList lines = QString::fromUtf8(get.out).split(u'\n', Qt::SkipEmptyParts);
        // One line for each setting. A line break printed raw inside a text would give more lines
        // than names, and set would then be handed broken arguments.
        ASSERT_EQ(lines.size(), names.size());
        // Emptied so that the check for a write command below sees the traffic of set alone.
        put("trace", {});
        const ProgramRun set = change(QStringList{QStringLiteral("set")} + lines);
        EXPECT_EQ(set.exitCode, 0) << set.error.toStdString();
        // Random bytes decode to odd values, yet printing and parsing them has to give the same
        // settings, or a change would be reported.
        EXPECT_EQ(set.out, QByteArray("No change: the TRQ61-7N holds these values. Nothing was "
                                      "written.\n"));
        EXPECT_FALSE(contentOf("trace").contains(kWriteCommandTraced));
        // The texts checked below belong to the sample device.
        if (!device.image.isEmpty()) continue;
        // The sample's texts hold letters that the SMS fields' keys refuse, and a line break.
        EXPECT_TRUE(get.out.contains("\nSMS_IN1_1=Zopnutý vstup 1: otvorené dvere garáže\n"));
        EXPECT_TRUE(
            get.out.contains("\nSMS_IN5_1=\"Poplach!\\r\\nVstup 5: požiar – dym v sklade\"\n"));
        // A letter that the field's keys refuse brings a warning but no refusal: the exit code
        // above is 0.
        EXPECT_TRUE(set.error.contains("Warning: SMS_IN1_1 is given \"ý\""))
            << set.error.toStdString();
    }
}

// A text from the device that would steer a terminal (set its title) reaches it spelt out, by
// get, by a change line of set and by diff.
TEST_F(EndToEndChange, ATextThatWouldSteerTheTerminalReachesItSpeltOut) {
    // ESC, BEL, and a byte that code page 1250 leaves undefined, which reads as the C1 control
    // U+0081.
    put("device.img", writtenWith({{"SMS", "SMS_IN1_1=\x1b]2;PWNED-TEXT\x07\x81\r\n"}}));
    // An ordinary text in the same setting, so diff has a difference to show and must print the
    // text from the device.
    put("other.cfg", withLines({}));
    const QStringList commands[] = {
        {QStringLiteral("get"), QStringLiteral("SMS_IN1_1")},
        {QStringLiteral("set"), QStringLiteral("SMS_IN1_1=Alarm"), QStringLiteral("--dry-run")},
        {QStringLiteral("diff"), QStringLiteral("device"), path("other.cfg")},
        {QStringLiteral("get"), QStringLiteral("SMS_IN1_1"), QStringLiteral("--json")},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        SimulatedDevice device(simOptions("device.img"));
        ASSERT_FALSE(device.port().isEmpty());
        // Runs in a terminal, as the output there may differ from that to a pipe. The password
        // comes from a file, so the run does not stop to ask for it.
        TerminalRun run(QStringList(command)
                        << QStringLiteral("--port") << device.port()
                        << QStringLiteral("--password-file") << path("password"));
        ASSERT_TRUE(run.started());
        EXPECT_GE(run.waitForEnd(), 0);
        EXPECT_TRUE(device.stop());
        const QByteArray& screen = run.screen();
        EXPECT_TRUE(screen.contains("\\x1b]2;PWNED-TEXT\\x07\\x81") ||
                    screen.contains("\\u001b]2;PWNED-TEXT\\u0007\\u0081"))
            << screen.toStdString();
        // The terminal's own line ends and the progress bar's return are the only controls.
        for (const QChar character : QString::fromUtf8(screen)) {
            // The screen is decoded first, so an accented letter counts as one printable
            // character. A raw ESC, BEL or U+0081 is not printable and would fail here.
            EXPECT_TRUE(character.isPrint() || character == u'\r' || character == u'\n')
                << int{character.unicode()} << " in " << screen.toHex(' ').toStdString();
        }
    }
}

// Several devices, each with settings of its own: simulators in a folder of simulated ports,
// which trq61ctl's port discovery lists in place of the machine's.
class EndToEndChangeAll : public EndToEndChange {
  protected:
    void SetUp() override {
        EndToEndChange::SetUp();
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ports")));
        // Set before a simulator or trq61ctl starts, as both are separate processes that take the
        // variable from this one's environment.
        qputenv("TRQ61_SIM_PORTS", QFile::encodeName(path("ports")));
        // A port named in the environment of whoever runs the tests could otherwise be used in
        // place of the simulated ones.
        qunsetenv("TRQ61_PORT");
    }
    // Later tests in the same process must not look for ports in a folder that belonged to this
    // one.
    void TearDown() override { qunsetenv("TRQ61_SIM_PORTS"); }
};

TEST_F(EndToEndChangeAll, SetAllChangesEachDeviceOnTopOfItsOwnSettingsAndGetAllShowsThem) {
    // The second device differs from the first in PN2, so settings copied from one device to the
    // other would show.
    const std::map<QByteArray, QByteArray> second{{"PN", "PN2=0900999888\r\n"}};
    put("A1.img", start_);
    put("B2.img", writtenWith(second));
    const QByteArray secondStart = contentOf("B2.img");
    const QStringList command{QStringLiteral("set"),
                              QStringLiteral("--all"),
                              QStringLiteral("PN7=+421900123456"),
                              QStringLiteral("Time_O_2=9"),
                              QStringLiteral("--password-file"),
                              path("password")};
    {
        // Both simulators run at the same time, each with its own image and serial number. The
        // block ends after they have stopped, and the images are compared below it.
        SimulatedDevice first(simOptions("A1.img", {QStringLiteral("--serial"), "A1"}));
        SimulatedDevice other(simOptions("B2.img", {QStringLiteral("--serial"), "B2"}));
        ASSERT_FALSE(other.port().isEmpty());
        // No port is passed: --all has to find both devices by itself.
        const ProgramRun all = runTrq61ctl(command);
        EXPECT_EQ(all.exitCode, 0) << all.error.toStdString();
        for (const QString& line :
             {QStringLiteral("A1  ") + first.port() +
                  QStringLiteral("  ok  2 settings changed  239 of 239 blocks confirmed"),
              QStringLiteral("B2  ") + other.port() +
                  QStringLiteral("  ok  2 settings changed  239 of 239 blocks confirmed"),
              QStringLiteral("\n2 of 2 TRQ61-7N done.\n")}) {
            EXPECT_TRUE(QString::fromUtf8(all.out).contains(line))
                << all.out.toStdString() << line.toStdString();
        }
        const ProgramRun values = runTrq61ctl(
            {QStringLiteral("get"), QStringLiteral("--all"), QStringLiteral("PN7"),
             QStringLiteral("PN2"), QStringLiteral("--password-file"), path("password")});
        EXPECT_EQ(values.exitCode, 0) << values.error.toStdString();
        // The first device still shows its own PN2 and the second the one it was given, while PN7
        // is the same in both.
        EXPECT_TRUE(values.out.contains("  PN7=+421900123456\n  PN2=0903123456\n"))
            << values.out.toStdString();
        EXPECT_TRUE(values.out.contains("  PN7=+421900123456\n  PN2=0900999888\n"))
            << values.out.toStdString();
        EXPECT_TRUE(values.out.endsWith("\n2 of 2 TRQ61-7N read.\n")) << values.out.toStdString();
        EXPECT_TRUE(values.out.startsWith(("A1  " + first.port() + "  ok  ").toUtf8()))
            << values.out.toStdString();
        // A read must not be reported in the words of a write.
        EXPECT_FALSE(values.out.contains("blocks confirmed")) << values.out.toStdString();
        EXPECT_FALSE(values.error.contains("QCommandLineParser")) << values.error.toStdString();

        // The same command again finds the values already in place, so each device must report an
        // empty list of changes and 0 blocks sent.
        const ProgramRun again = runTrq61ctl(QStringList(command) << QStringLiteral("--json"));
        EXPECT_EQ(again.exitCode, 0) << again.error.toStdString();
        const QJsonObject told = QJsonDocument::fromJson(again.out).object();
        EXPECT_EQ(told[QStringLiteral("command")], QStringLiteral("set --all"));
        for (const QJsonValue device : told[QStringLiteral("devices")].toArray()) {
            EXPECT_EQ(device[QStringLiteral("changes")].toArray(), QJsonArray());
            EXPECT_EQ(device[QStringLiteral("blocks")], 0);
        }
        ASSERT_TRUE(first.stop());
        ASSERT_TRUE(other.stop());
    }
    const std::map<QByteArray, QByteArray> changes{{"PN", "PN7=+421900123456\r\n"},
                                                   {"Timers", "Time_O_2=9\r\n"}};
    // Two runs, two logins each: the event log is left aside.
    EXPECT_TRUE(changedOffsets(writtenWith(changes), contentOf("A1.img")).empty());
    // The expected image of the second device needs its own number beside the new values. Both
    // belong to the section PN, which has one entry in the map, so the line is appended.
    std::map<QByteArray, QByteArray> both = changes;
    both["PN"] += second.at("PN");
    EXPECT_TRUE(changedOffsets(writtenWith(both), contentOf("B2.img")).empty());
    // Guards against a second device that was never written.
    EXPECT_NE(contentOf("B2.img"), secondStart);
}

}  // namespace
}  // namespace trq::e2e
