/*
 * Runs trq61ctl command lines inside the test process against a simulated device, then checks the
 * exit code, both output streams, written files and device memory. A test prepares the device's
 * faults, the port list and the clock, then calls run(), which builds the commands from the
 * fixture's platform. When a command asks for a port, the platform records the request and opens a
 * link to the current model. The commands, the link and the test share one virtual clock, which
 * can also raise SIGINT during a watch. The platform turns that interrupt into an exception, and
 * run() turns the exception into an exit code.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "cli/Command.h"
#include "cli/Interrupts.h"
#include "cli/OnlineCommands.h"
#include "cli/Platform.h"
#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "connection/Connection.h"
#include "device/Clock.h"
#include "settings/SettingsCatalogue.h"
#include "sim/model/DeviceModel.h"
#include "sim/model/MemoryImage.h"
#include "sim/model/SimLink.h"
#include "support/DeviceImage.h"
#include "support/TestFiles.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"

// trq61ctl's online commands in this process, against the simulated device in virtual time: a
// 2 s poll or retry costs nothing.
namespace trq::cli {
namespace {

// The path the simulated link reports. The port list gives /dev/null for the same device, so a
// text with this path can only have come from the opened link.
constexpr char kPortPath[] = "/dev/ttyUSB7";
constexpr char kSerialNumber[] = "FT1234";
// WatchedClock recognises a poll by a sleep of exactly this length, so it must stay equal to the
// pause the watch makes.
constexpr int kStatusIntervalMs = connection::kTickMs;

// Virtual time that, as a user at the terminal would, interrupts a watch after a number of its
// polls: at the sleep that follows the poll.
class WatchedClock final : public device::Clock {
  public:
    int interruptAfterPolls = 0;  // 0: never
    int polls = 0;

    void sleepMs(int milliseconds) override {
        // Time moves on before the signal is raised, so the interrupted pause has already passed
        // in full on the virtual clock.
        virtual_.sleepMs(milliseconds);
        // Sleeps of another length, such as short waits for an answer, are not polls and must not
        // bring the interrupt forward.
        if (milliseconds != kStatusIntervalMs) return;
        // The count goes up before it is compared, so it is at least 1 here and an
        // interruptAfterPolls of 0 never matches. With 4, the fourth matching sleep raises the
        // signal, and the equality keeps a fifth from raising it again.
        if (++polls == interruptAfterPolls) ::raise(SIGINT);
    }
    qint64 nowMs() const override { return virtual_.nowMs(); }
    QDateTime wallTime() const override { return virtual_.wallTime(); }

  private:
    // The year differs from the device's own 2025 clock on purpose of comparison: a date in an
    // output shows which of the two clocks it was taken from.
    device::VirtualClock virtual_{QDateTime(QDate(2031, 7, 4), QTime(10, 20, 30))};
};

// The port list: the TRQ61-7N on a node everybody may open, and a port of another device.
class TwoPorts final : public device::PortSource {
  public:
    // Open to the tests, which remove entries between runs; ports() returns a copy of what is
    // listed at that moment.
    std::vector<device::PortInfo> listed;
    std::vector<device::PortInfo> ports() const override { return listed; }
};

// What the process would have died of: an interrupt the command held back.
struct EndedBySignal {
    // The signal's number, from which run() makes the exit code.
    int signal;
};

struct Outcome {
    int exitCode = -1;
    QString out;
    QString error;
};

// GoogleTest builds a new fixture for each test, so files, device memory, recorded requests and
// virtual time never pass from one test to the next. Within one test they do last over several
// calls of run().
class OnlineCommandsTest : public ::testing::Test {
  protected:
    // The report lays a document out in QtGui's fonts.
    static void SetUpTestSuite() {
        // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are
        // static and outlast this function.
        static int argc = 1;
        static char name[] = "test_cli";
        static char* argv[] = {name, nullptr};
        // Qt allows one application object in a process; the check keeps a second setup in the
        // same process from creating another.
        if (QCoreApplication::instance() == nullptr) new QGuiApplication(argc, argv);
    }

    OnlineCommandsTest() {
        // The device must stay second in this list: tests that want no device present erase
        // begin() + 1 and expect the plain serial port to remain.
        ports.listed = {
            {"ttyS0", "/dev/ttyS0", "", "", std::nullopt, std::nullopt, "", ""},
            {"ttyUSB7", "/dev/null", "TRQ61-7N", "FTDI", 0x0403, 0x6001, kSerialNumber,
             "/dev/serial/by-id/usb-FTDI_TRQ61-7N_FT1234-if00-port0"},
        };
        // The password the device takes is the one in its memory, as a write leaves it.
        test::writeAll(path("password"), sim::imagePassword(start) + '\n');
        // The members are initialised before this body runs, so start and clock are ready for the
        // model. Tests that need a faulty device replace this one afterwards.
        startDevice();
    }

    // Replaces the device by a new one with the starting memory, so whatever an earlier run wrote
    // is gone. The virtual clock is not set back; the new model is given its present reading. Call
    // it before run(), because a link refers to the model that exists when the port is opened.
    void startDevice(sim::Faults faults = {}) {
        device = std::make_unique<sim::DeviceModel>(start, std::nullopt, std::move(faults),
                                                    kDeviceClock, clock.nowMs());
    }

    // Only forms a name inside the temporary folder; the file need not exist, which one test uses
    // to name a missing password file.
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // trq61ctl ARGUMENTS, with the password from its file.
    Outcome run(QStringList arguments, bool withPassword = true) {
        // Appended after the test's own arguments. Tests pass false when they name their own
        // password file or run a command without one.
        if (withPassword) arguments << QStringLiteral("--password-file") << path("password");
        // Built anew for each run, so the command objects of one run are not used by the next.
        const std::vector<Command> commands = onlineCommands(platform);
        Outcome result;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // An interrupted command leaves by an exception instead of returning. Catching it here
        // lets the captured streams be read below in both cases, so a test still sees what a watch
        // printed before it was interrupted.
        try {
            result.exitCode =
                runCommandLine(QStringList{QStringLiteral("trq61ctl")} + arguments, commands);
        } catch (const EndedBySignal& end) {
            // SIGINT is 2, so an interrupted watch gives 130.
            result.exitCode = 128 + end.signal;  // as a shell reports it
        }
        // Reading the captured text also ends the capture, so this must happen before the next run
        // starts one, and before a failed check prints its message.
        result.out = QString::fromStdString(::testing::internal::GetCapturedStdout());
        result.error = QString::fromStdString(::testing::internal::GetCapturedStderr());
        return result;
    }

    // The settings a configuration file holds.
    static settings::SettingsStore fileSettings(const QString& file) {
        // Starts from a default store and applies the file to it.
        settings::SettingsStore settings;
        const config::IniReader reader(test::readAll(file));
        // These are EXPECT checks because GoogleTest's ASSERT macros return without a value and so
        // cannot stand in a function that returns one.
        EXPECT_TRUE(config::hasConfigurationType(reader));
        EXPECT_TRUE(config::applyConfiguration(reader, settings).isEmpty());
        return settings;
    }

    // Reads one setting out of raw device memory by its name. The name must be in the catalogue,
    // as the result of find is dereferenced directly.
    static QString textOf(const QByteArray& image, const char* name) {
        return test::ImageContent(image).settings.text(
            *settings::catalogue::find(QString::fromLatin1(name)));
    }

    // Declared ahead of start, which is built from it: members are initialised in the order of
    // their declaration.
    const QDateTime kDeviceClock{QDate(2025, 3, 14), QTime(9, 5, 7)};
    QTemporaryDir folder;
    // Shared by the commands, the link and the tests. The platform refers to this object, so a
    // test may set interruptAfterPolls at any time before the run.
    WatchedClock clock;
    TwoPorts ports;
    // Also the unchanged reference a test compares the device's memory with after a write, so no
    // test should alter it.
    QByteArray start = sim::sampleImage(kDeviceClock);
    // A pointer, so that startDevice() can put another model in its place during a test.
    std::unique_ptr<sim::DeviceModel> device;
    // One entry for each port a command asked to open, collected over all runs of a test. An empty
    // list shows that no port was opened through the platform.
    std::vector<device::PortRequest> requests;
    // Refers to the members above and must therefore be declared after them. The last callback
    // receives an interrupt that a command held back; it throws, since letting the signal take
    // effect would end the whole test program.
    const Platform platform{
        ports,
        [this](device::PortRequest request) {
            requests.push_back(request);
            // The model is looked up when the port is opened, not when the platform is built, so a
            // device replaced by startDevice() is the one the next command meets.
            return std::make_unique<sim::SimLink>(*device, clock, QString::fromLatin1(kPortPath),
                                                  QString::fromLatin1(kSerialNumber));
        },
        clock,
        QStringLiteral("/dev/from-environment"),
        false,
        [](InterruptScope& scope) { throw EndedBySignal{scope.firstSignal()}; }};
};

TEST_F(OnlineCommandsTest, ReadGivesTheConfigurationTheLogAndTheImageOfTheDevice) {
    const Outcome readRun =
        run({QStringLiteral("read"), QStringLiteral("-o"), path("out.cfg"), QStringLiteral("--log"),
             path("out.log"), QStringLiteral("--image"), path("out.img")});
    ASSERT_EQ(readRun.exitCode, 0) << readRun.error.toStdString();
    // Compared with the device's memory as it is now, not with start, because a login leaves
    // records in the event log.
    EXPECT_EQ(test::readAll(path("out.img")), device->image());
    const test::ImageContent expected(device->image());
    const settings::SettingsStore saved = fileSettings(path("out.cfg"));
    // Setting ids run from 0 to settingCount() - 1, so the loop covers the whole catalogue. The
    // first difference stops the test and names its setting.
    for (int id = 0; id < settings::catalogue::settingCount(); ++id) {
        const auto setting = static_cast<settings::SettingId>(id);
        ASSERT_EQ(saved.text(setting), expected.settings.text(setting))
            << settings::catalogue::name(setting).toStdString();
    }
    EXPECT_EQ(test::readAll(path("out.log")), transfer::eventLogFileBytes(expected.log.lines()));
    // The time is the link's own: no block waited for a real millisecond.
    static const QRegularExpression done(QStringLiteral("^Read 513 blocks in \\d+\\.\\d s\\.$"),
                                         QRegularExpression::MultilineOption);
    // The line may stand among others in the error output; with the multiline option, ^ and $
    // match at the ends of each line.
    EXPECT_TRUE(done.match(readRun.error).hasMatch()) << readRun.error.toStdString();
    // The port the user named wins; the search refuses several devices.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].environmentPath, QStringLiteral("/dev/from-environment"));
    EXPECT_TRUE(requests[0].filter.refuseSeveral);
}

TEST_F(OnlineCommandsTest, WriteSendsTheFileAndTheDeviceConfirmsEveryBlock) {
    // A file just read from the device is a complete configuration, so the write below differs
    // from the device's settings in one value only.
    ASSERT_EQ(run({QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg")}).exitCode, 0);
    QByteArray file = test::readAll(path("read.cfg"));
    // Replacing does nothing if the text is absent, so this relies on PN7 being empty in the
    // sample memory. The check of PN7 below would show it if that changed.
    file.replace("PN7=\r\n", "PN7=+421900123456\r\n");
    test::writeAll(path("changed.cfg"), file);

    const Outcome write =
        run({QStringLiteral("write"), path("changed.cfg"), QStringLiteral("--json")});
    ASSERT_EQ(write.exitCode, 0) << write.error.toStdString();
    EXPECT_EQ(textOf(device->image(), "PN7"), QStringLiteral("+421900123456"));
    // The progress goes to standard error, which leaves standard output as pure JSON to be parsed
    // below. The set command, which changes two settings, also confirms 239 blocks: the number
    // does not follow the count of changed settings.
    EXPECT_TRUE(write.error.contains(u"Wrote 239 blocks in")) << write.error.toStdString();
    const QJsonObject told = QJsonDocument::fromJson(write.out.toUtf8()).object();
    EXPECT_EQ(told.value(QStringLiteral("confirmedBlocks")).toInt(), 239);
    EXPECT_EQ(told.value(QStringLiteral("device")).toObject().value(QStringLiteral("serialNumber")),
              QString::fromLatin1(kSerialNumber));
}

// The faults that end a write each with their own code and words, and what the device then
// holds.
TEST_F(OnlineCommandsTest, AWriteThatCannotFinishSaysHowFarItCame) {
    // The file is read while the device still has no faults; the cases below all write this same
    // file.
    ASSERT_EQ(run({QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg")}).exitCode, 0);
    // Each case names only the fault it needs, and the others keep their defaults. With
    // hangupAfter at 40 the message counts 39 confirmed blocks, one fewer than the fault's number.
    const struct {
        const char* fault;
        sim::Faults faults;
        int exitCode;
        const char* said;
    } cases[] = {
        {"refused write command", {.refuseWrite = true}, 5, "refused the write command"},
        {"hang-up after 40 blocks", {.hangupAfter = 40}, 8, "confirmed 39 of the 239 blocks"},
        {"silent device", {.silent = true}, 3, "TRQ61-7N neodpovedá."},
        {"refused password", {.refusePassword = true}, 4, "Nesprávne heslo!"},
        {"another model", {.modelName = "TRQ99-1X"}, 7, "it calls itself \"TRQ99-1X\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh model for every case, so the blocks that arrived before the hang-up are not
        // there for the next one.
        startDevice(c.faults);
        const Outcome write = run({QStringLiteral("write"), path("read.cfg")});
        EXPECT_EQ(write.exitCode, c.exitCode) << write.error.toStdString();
        // The expected words are UTF-8 and partly Slovak; read as Latin-1, "Nesprávne heslo!"
        // would not match.
        EXPECT_TRUE(write.error.contains(QString::fromUtf8(c.said))) << write.error.toStdString();
    }
}

TEST_F(OnlineCommandsTest, WaitTriesAgainEveryTwoSecondsUntilItsTimeIsUp) {
    startDevice({.silent = true});
    const qint64 before = clock.nowMs();
    const Outcome status = run({QStringLiteral("status"), QStringLiteral("--wait"),
                                QStringLiteral("10"), QStringLiteral("--verbose")});
    EXPECT_EQ(status.exitCode, 3);
    // Each try waits for the identification a while before the 2 s to the next.
    const qsizetype retries = status.error.count(u"Trying again in 2 s.");
    // The 2 s pauses alone would fit five times into 10 s. The time spent waiting for an
    // identification in each try lowers that, so the test takes three to five.
    EXPECT_GE(retries, 3) << status.error.toStdString();
    EXPECT_LE(retries, 5) << status.error.toStdString();
    EXPECT_GE(clock.nowMs() - before, 10'000);
    // The last try may run past the 10 s, but by less than two intervals.
    EXPECT_LT(clock.nowMs() - before, 10'000 + 2 * kStatusIntervalMs);
}

TEST_F(OnlineCommandsTest, StatusPrintsTheDiagnosticsOfTheDevice) {
    const Outcome status = run({QStringLiteral("status")});
    ASSERT_EQ(status.exitCode, 0) << status.error.toStdString();
    // Trimming removes the final newline, which would otherwise add an empty twelfth entry.
    const QStringList lines = status.out.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 11) << status.out.toStdString();
    // This date is the device's, from kDeviceClock; the platform's clock would give 2031.
    EXPECT_TRUE(lines[0].startsWith(u"Systémový dátum a čas: 14.03.2025"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[2].contains(QRegularExpression(QStringLiteral("^Signál: \\d+ z 25$"))));
    EXPECT_TRUE(lines[4].startsWith(u"Vstup 1: "));
    EXPECT_TRUE(lines[10].startsWith(u"Výstup 2: "));
}

// Each poll of a watch is followed by the signal so far; --json gives the polls as lines and
// the summary once, when the watch is interrupted.
TEST_F(OnlineCommandsTest, WatchFollowsEachStatusWithTheSignalSoFar) {
    clock.interruptAfterPolls = 4;
    // Acts on the present model only, so a startDevice() after this line would lose the sweep.
    device->sweepSignal(8000);
    const Outcome watch = run({QStringLiteral("status"), QStringLiteral("--watch")});
    // Ctrl-C ends it as it ends every command, so a script around it stops too.
    ASSERT_EQ(watch.exitCode, 128 + SIGINT) << watch.error.toStdString();
    // The interrupt arrives in the pause after the fourth poll, and no further pause may follow
    // it.
    EXPECT_EQ(clock.polls, 4);
    // The colon directly after the first word keeps this from matching the summary lines, which
    // begin with the same word.
    static const QRegularExpression level(QStringLiteral("^Signál: (\\d+) z 25$"),
                                          QRegularExpression::MultilineOption);
    // The groups are minimum, maximum, the average's whole part and decimal, the trend and the
    // recent levels. The loop below computes the first two and the last itself; the average and
    // trend only have to have the right form.
    static const QRegularExpression soFar(
        QStringLiteral("^Signál doteraz: najmenej (\\d+), najviac (\\d+), priemer (\\d+),(\\d) z "
                       "25; (stúpa|klesá|stály) \\(([\\d ]+)\\)$"),
        QRegularExpression::MultilineOption);
    std::vector<int> levels;
    for (auto match = level.globalMatch(watch.out); match.hasNext();)
        levels.push_back(match.next().captured(1).toInt());
    // The loop below takes growing pieces from the front of levels, so their number must be
    // settled first.
    ASSERT_EQ(levels.size(), 4U) << watch.out.toStdString();
    int lines = 0;
    for (auto match = soFar.globalMatch(watch.out); match.hasNext(); ++lines) {
        const QRegularExpressionMatch line = match.next();
        // The summary after a poll covers that poll and all before it. For the third summary,
        // lines is 2 and the piece holds levels 0 to 2.
        const std::vector<int> seen(levels.begin(), levels.begin() + lines + 1);
        EXPECT_EQ(line.captured(1).toInt(), *std::min_element(seen.begin(), seen.end()));
        EXPECT_EQ(line.captured(2).toInt(), *std::max_element(seen.begin(), seen.end()));
        QStringList recent;
        for (const int s : seen) recent << QString::number(s);
        // Four polls are few enough for the list of recent levels to hold every one so far, oldest
        // first.
        EXPECT_EQ(line.captured(6), recent.join(u' '));
    }
    // Without this count, an output with no summary at all would skip the loop and pass.
    EXPECT_EQ(lines, 4);
    // The sweep moves the signal by about 6 steps a poll.
    EXPECT_GT(*std::max_element(levels.begin(), levels.end()) -
                  *std::min_element(levels.begin(), levels.end()),
              10);
}

TEST_F(OnlineCommandsTest, WatchInJsonEndsWithTheSummaryOfItsPolls) {
    clock.interruptAfterPolls = 3;
    device->sweepSignal(8000);
    const Outcome watch =
        run({QStringLiteral("status"), QStringLiteral("--watch"), QStringLiteral("--json")});
    ASSERT_EQ(watch.exitCode, 128 + SIGINT) << watch.error.toStdString();
    const QStringList lines = watch.out.trimmed().split(u'\n');
    // Three polls and one summary. The test must stop here on any other number, as the lines are
    // then taken by index.
    ASSERT_EQ(lines.size(), 4) << watch.out.toStdString();
    QJsonArray levels;
    for (qsizetype n = 0; n < 3; ++n) {
        const QJsonObject status = QJsonDocument::fromJson(lines[n].toUtf8()).object();
        EXPECT_EQ(status.value(QStringLiteral("signalMaximum")).toInt(), 25);
        // Kept in the order of the polls, since the summary's list is compared as a whole array.
        levels.append(status.value(QStringLiteral("signal")).toInt());
    }
    const QJsonObject summary = QJsonDocument::fromJson(lines[3].toUtf8())
                                    .object()
                                    .value(QStringLiteral("signalSummary"))
                                    .toObject();
    EXPECT_EQ(summary.value(QStringLiteral("samples")).toInt(), 3);
    EXPECT_EQ(summary.value(QStringLiteral("recent")).toArray(), levels);
}

// A watch that fails, however early, ends its JSON with the failure's object, then the signal
// so far: null, as no status came.
TEST_F(OnlineCommandsTest, WatchEndsWithTheSummaryAfterTheFailure) {
    // The first four cases fail through the device, the fifth through options that exclude each
    // other. The options are added behind --watch --json, so even a refused command line has
    // already asked for JSON.
    const struct {
        const char* name;
        sim::Faults faults;
        QStringList options;
        int exitCode;
    } cases[] = {
        {"no status", {.noStatus = true}, {}, 3},
        {"silent", {.silent = true}, {}, 3},
        {"password refused", {.refusePassword = true}, {}, 4},
        {"another model", {.modelName = "TRQ62"}, {}, 7},
        {"both port and serial",
         {},
         {QStringLiteral("--port"), QStringLiteral("X"), QStringLiteral("--serial"),
          QStringLiteral("S")},
         1},
        // Refused before the watch began, by the command line's own checks.
        {"unknown option", {}, {QStringLiteral("--bogus")}, 1},
        {"unknown language", {}, {QStringLiteral("--lang"), QStringLiteral("xx")}, 1},
        {"surplus argument", {}, {QStringLiteral("surplus")}, 1},
        {"with --all", {}, {QStringLiteral("--all")}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases without a fault get a healthy device, so their failure can only come from the
        // options.
        startDevice(c.faults);
        const Outcome watch = run(QStringList{QStringLiteral("status"), QStringLiteral("--watch"),
                                              QStringLiteral("--json")} +
                                  c.options);
        EXPECT_EQ(watch.exitCode, c.exitCode);
        const QStringList lines = watch.out.trimmed().split(u'\n');
        ASSERT_EQ(lines.size(), 2) << watch.out.toStdString();
        // A script reading only the output learns the same code that the process ends with.
        EXPECT_EQ(QJsonDocument::fromJson(lines[0].toUtf8()).object().value("exitCode").toInt(),
                  c.exitCode);
        // Compared as text, so the null has to be written out; a missing key would not do.
        EXPECT_EQ(lines[1], u"{\"signalSummary\":null}");
    }
}

// A password file that cannot be read, or holds no password the device takes, is found before
// the port is opened: nothing is sent, and nothing said of a login.
TEST_F(OnlineCommandsTest, APasswordFileIsCheckedBeforeThePortIsOpened) {
    // Sixteen digits make the password that is refused; "missing" is never written, so that name
    // leads to no file.
    test::writeAll(path("long"), QByteArray(16, '7') + '\n');
    for (const char* file : {"missing", "long"}) {
        SCOPED_TRACE(file);
        // The list grows over the whole test, so it is emptied to make the check below speak for
        // this file alone.
        requests.clear();
        const Outcome status = run({QStringLiteral("status"), QStringLiteral("-v"),
                                    QStringLiteral("--password-file"), path(file)},
                                   false);
        EXPECT_EQ(status.exitCode, 2);
        EXPECT_TRUE(requests.empty());
        // The -v option asks for the steps to be told, which gives the absence of the login and
        // port messages its meaning.
        EXPECT_FALSE(status.error.contains(QStringLiteral("password;")))
            << status.error.toStdString();
        EXPECT_FALSE(status.error.contains(QStringLiteral("port is open")));
    }
}

TEST_F(OnlineCommandsTest, GetPrintsAndSetChangesTheNamedSettingsOfTheDevice) {
    const Outcome set = run(
        {QStringLiteral("set"), QStringLiteral("PN7=+421900123456"), QStringLiteral("CAIN3_7=1")});
    ASSERT_EQ(set.exitCode, 0) << set.error.toStdString();
    // Each change shows the old and the new value, texts in quotes and the switch as a bare digit.
    // All blocks are written even for two settings.
    EXPECT_EQ(set.out, QStringLiteral("PN7: \"\" → \"+421900123456\"\nCAIN3_7: 0 → 1\n"
                                      "2 settings changed; the TRQ61-7N confirmed all 239 "
                                      "blocks.\n"));
    // A second run with its own link, so the values come from the device's memory and not from the
    // set command.
    const Outcome get =
        run({QStringLiteral("get"), QStringLiteral("PN7"), QStringLiteral("CAIN3_7")});
    ASSERT_EQ(get.exitCode, 0) << get.error.toStdString();
    EXPECT_EQ(get.out, QStringLiteral("PN7=+421900123456\nCAIN3_7=1\n"));

    // Beside the log's login records, only the number's 8 bytes (PN7: data bytes 0 to 7 of the
    // block at 48) and the byte of CAIN3's bit map that holds entry 7 (2848).
    constexpr int kNumber7 = 48;
    constexpr int kCain3Entry7 = 2848;
    for (int offset = 0; offset < transfer::kImageSize; ++offset) {
        // Both ranges leave out their end: the number covers bytes 48 to 55, and byte 56 must
        // already be unchanged.
        const bool mayChange =
            (offset >= kNumber7 && offset < kNumber7 + 8) || offset == kCain3Entry7 ||
            (offset >= transfer::kEventsAddress && offset < transfer::kEventsEnd);
        if (!mayChange) {
            ASSERT_EQ(device->image()[offset], start[offset]) << offset;
        }
    }
    // Entry 7 is the mask 0x40, which is bit 6. Or-ing it into the starting byte also demands that
    // the seven other bits keep their values.
    EXPECT_EQ(device->image()[kCain3Entry7], start[kCain3Entry7] | '\x40');
    // Runs on the device the first command changed, so the number to survive is the one just set,
    // not the empty one of the sample.
    const Outcome dryRun =
        run({QStringLiteral("set"), QStringLiteral("PN7=0905"), QStringLiteral("--dry-run")});
    EXPECT_EQ(dryRun.exitCode, 0);
    EXPECT_TRUE(dryRun.out.endsWith(u"Dry run: nothing was written.\n"))
        << dryRun.out.toStdString();
    EXPECT_EQ(textOf(device->image(), "PN7"), QStringLiteral("+421900123456"));
}

TEST_F(OnlineCommandsTest, WriteOnlyTakesTheKeysOfAPartialFile) {
    test::writeAll(path("part.cfg"),
                   "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN8=0905111222\r\n[Timers]\r\n"
                   "Time_IN_3=45\r\n");
    // Taken before the write as the witness for a key that the partial file does not mention.
    const QString smsBefore = textOf(device->image(), "SMS_O1_2");
    const Outcome only = run({QStringLiteral("write"), QStringLiteral("--only"), path("part.cfg")});
    ASSERT_EQ(only.exitCode, 0) << only.error.toStdString();
    EXPECT_TRUE(only.out.contains(u"PN8: \"\" → \"0905111222\"\n")) << only.out.toStdString();
    EXPECT_EQ(textOf(device->image(), "PN8"), QStringLiteral("0905111222"));
    // A key absent from the file must keep the device's value rather than fall back to a default.
    EXPECT_EQ(textOf(device->image(), "SMS_O1_2"), smsBefore);
}

// write --all and get --all give each device a process of its own; here only as far as the
// search for the devices goes.
TEST_F(OnlineCommandsTest, AllWithoutADeviceSaysSoAndStartsNone) {
    // Leaves only the plain serial port, so the search has a port to look at but no match.
    ports.listed.erase(ports.listed.begin() + 1);
    // The write needs a readable configuration, so that it fails at the search and not over its
    // file.
    test::writeAll(path("read.cfg"), "[GENERAL]\r\nType=TRQ61-7N\r\n");
    for (const QStringList& command :
         {QStringList{QStringLiteral("write"), QStringLiteral("--all"), path("read.cfg")},
          QStringList{QStringLiteral("get"), QStringLiteral("--all"), QStringLiteral("PN1")}}) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        const Outcome all = run(command);
        EXPECT_EQ(all.exitCode, 3);
        EXPECT_TRUE(all.error.contains(u"No serial port with the USB description \"TRQ61-7N\""))
            << all.error.toStdString();
        // No port was opened in this process by either command; the list is not cleared between
        // the two.
        EXPECT_TRUE(requests.empty());
    }
}

TEST_F(OnlineCommandsTest, DiffComparesTheDeviceWithAFile) {
    // Written from the same device, so the first comparison must find nothing.
    ASSERT_EQ(run({QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg")}).exitCode, 0);
    const Outcome same = run({QStringLiteral("diff"), QStringLiteral("device"), path("read.cfg")});
    EXPECT_EQ(same.exitCode, 0) << same.out.toStdString() << same.error.toStdString();

    QByteArray file = test::readAll(path("read.cfg"));
    file.replace("PN7=\r\n", "PN7=0905\r\n");
    test::writeAll(path("other.cfg"), file);
    // The device is the second operand here and was the first above: either side may be the
    // device. As with the usual diff tool, 0 means equal and 1 means different.
    const Outcome differ =
        run({QStringLiteral("diff"), path("other.cfg"), QStringLiteral("device")});
    EXPECT_EQ(differ.exitCode, 1) << differ.error.toStdString();
    EXPECT_TRUE(differ.out.contains(u"PN7")) << differ.out.toStdString();
}

TEST_F(OnlineCommandsTest, ReportOfTheDeviceNamesItAndWhenItWasRead) {
    const Outcome report =
        run({QStringLiteral("report"), QStringLiteral("device"), path("out.html")});
    ASSERT_EQ(report.exitCode, 0) << report.error.toStdString();
    const QString html = QString::fromUtf8(test::readAll(path("out.html")));
    EXPECT_TRUE(html.contains(QString::fromLatin1(kSerialNumber))) << html.toStdString();
    // The path of the opened link; the port list would have given /dev/null.
    EXPECT_TRUE(html.contains(QString::fromLatin1(kPortPath)));
    // The wall clock of the platform, not the device's own.
    EXPECT_TRUE(html.contains(u"2031")) << html.toStdString();
}

TEST_F(OnlineCommandsTest, PortsListsThePlatformsPortsAndMarksTheDevice) {
    // Listing opens no device here, so the run goes without a password file.
    const Outcome listed = run({QStringLiteral("ports")}, false);
    ASSERT_EQ(listed.exitCode, 0) << listed.error.toStdString();
    EXPECT_TRUE(listed.out.contains(u"/dev/null  TRQ61-7N  0403:6001  serial FT1234  <- TRQ61-7N"))
        << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains(u"/dev/ttyS0")) << listed.out.toStdString();

    ports.listed.erase(ports.listed.begin() + 1);
    const Outcome none = run({QStringLiteral("ports"), QStringLiteral("--json")}, false);
    EXPECT_EQ(none.exitCode, 3);
    const QJsonObject told = QJsonDocument::fromJson(none.out.toUtf8()).object();
    // The other port is still listed although the exit code says that no TRQ61-7N was found.
    EXPECT_EQ(told.value(QStringLiteral("ports")).toArray().size(), 1);
    EXPECT_EQ(told.value(QStringLiteral("outcome")), QStringLiteral("noAnswer"));
}

}  // namespace
}  // namespace trq::cli
