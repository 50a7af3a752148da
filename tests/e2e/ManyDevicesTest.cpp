/*
 * Starts one to three simulated devices, runs the command-line program against them and checks its
 * exit code, its text or JSON and the images the simulators keep. The fixture creates the port
 * folder and names it in the environment before a device starts; its helpers give each device a
 * serial number with an image of its own and add the password file to a command. Tests that judge
 * what was written stop the simulators first and read the images afterwards. The last test pins
 * the JSON for scripts, using two helpers that check for a single object and for its exact keys
 * and types.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

#include "EndToEnd.h"

// Several TRQ61-7N at once, told apart by their USB serial numbers: simulators in a folder of
// simulated ports, which trq61ctl's port discovery lists in place of the machine's.
namespace trq::e2e {
namespace {

// The folder of simulated ports, as users of the simulator set it.
constexpr char kSimulatedPorts[] = "TRQ61_SIM_PORTS";
// The file the write tests send. The 239 blocks they expect belong to a write of this file, so a
// change to it can change those counts.
const QString kConfiguration = QStringLiteral(TRQ61_TEST_DATA "/technician.cfg");

// Keeps the port folder and the environment in step for the length of one test. Tests start their
// own simulators, since each needs other serial numbers or options.
class EndToEndManyDevices : public EndToEndTest {
  protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        // A fatal failure here keeps the test's body from running at all, so no simulator is
        // started without its folder.
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ports")));
        qputenv(kSimulatedPorts, QFile::encodeName(path("ports")));
        // With this variable set from outside, the tests in which no port is named would no longer
        // be about the search.
        qunsetenv("TRQ61_PORT");
    }
    // Later tests in the same process would otherwise still see a folder made for this one.
    void TearDown() override { qunsetenv(kSimulatedPorts); }

    // A simulator playing the bridge with this serial number, on the image "SERIAL.img".
    QStringList deviceOptions(const char* serial) const {
        // A1 gives A1.img, the name under which the tests read the image back. The array is a
        // variable of its own because constData points into it and must stay valid during the
        // call.
        const QByteArray image = QByteArray(serial) + ".img";
        return simOptions(image.constData(),
                          {QStringLiteral("--serial"), QString::fromLatin1(serial)});
    }

    // Takes the list by value, so appending the password options leaves the caller's list as it
    // was. The tests run ports without this helper, as it needs no login.
    ProgramRun run(QStringList command) const {
        return runTrq61ctl(command << QStringLiteral("--password-file") << path("password"));
    }
};

TEST_F(EndToEndManyDevices, PortsListsEachWithItsSerialNumberAndStablePath) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice second(deviceOptions("B2"));
    ASSERT_FALSE(first.port().isEmpty());
    ASSERT_FALSE(second.port().isEmpty());
    const ProgramRun ports = runTrq61ctl({QStringLiteral("ports")});
    EXPECT_EQ(ports.exitCode, 0) << ports.error.toStdString();
    const QString out = QString::fromUtf8(ports.out);
    // One string over two lines, so the stable path must come directly below the entry of its own
    // device. The port is asked of the simulator because it is not known beforehand.
    EXPECT_TRUE(out.contains(first.port() +
                             QStringLiteral("  TRQ61-7N  serial A1  <- TRQ61-7N\n  ") +
                             path("ports/A1") + u'\n'))
        << ports.out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("serial B2"))) << ports.out.toStdString();
}

TEST_F(EndToEndManyDevices, TwoDevicesAndNoneNamedIsRefusedWithTheirList) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice second(deviceOptions("B2"));
    ASSERT_FALSE(second.port().isEmpty());
    // Each of these needs exactly one device, and with two present none may pick one by itself,
    // not even the commands that only read.
    const QStringList commands[] = {
        {QStringLiteral("status")},
        {QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg")},
        {QStringLiteral("write"), kConfiguration},
        // Waiting for one of them to go away would not say which is meant.
        {QStringLiteral("status"), QStringLiteral("--wait"), QStringLiteral("60")},
        // 1 would say that the file and the device differ: diff's usage code.
        {QStringLiteral("diff"), kConfiguration, QStringLiteral("device")},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        const ProgramRun refused = run(command);
        EXPECT_EQ(refused.exitCode, command.front() == QLatin1String("diff") ? 9 : 1)
            << refused.error.toStdString();
        const QString error = QString::fromUtf8(refused.error);
        // The message must be enough to choose from: the option to use, both serial numbers with
        // their ports, and a stable path.
        for (const QString& part :
             {QStringLiteral("--serial"), QStringLiteral("A1  ") + first.port(),
              QStringLiteral("B2  ") + second.port(), path("ports/B2")}) {
            EXPECT_TRUE(error.contains(part)) << refused.error.toStdString() << part.toStdString();
        }
        // Checked after each command, so a refused read may not leave even an empty file behind.
        EXPECT_FALSE(QFile::exists(path("read.cfg")));
    }
    ASSERT_TRUE(first.stop());
    ASSERT_TRUE(second.stop());
    // Works because the two images start out alike: had either device been written, they would
    // differ. The comparison is exact, unlike the one in the test of write --all.
    EXPECT_EQ(contentOf("A1.img"), contentOf("B2.img")) << "neither was written";
}

TEST_F(EndToEndManyDevices, SerialPicksTheDevice) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice second(deviceOptions("B2"));
    ASSERT_FALSE(second.port().isEmpty());
    // B2 is the second device started, so simply taking the first one found is less likely to pass
    // for a choice.
    const ProgramRun status =
        run({QStringLiteral("status"), QStringLiteral("--serial"), QStringLiteral("B2")});
    EXPECT_EQ(status.exitCode, 0) << status.error.toStdString();
    // The two escaped bytes are the UTF-8 form of an accented a. The output is compared as raw
    // bytes, so it has to be UTF-8 whatever the machine's locale.
    EXPECT_TRUE(status.out.contains("Sign\xc3\xa1l: ")) << status.out.toStdString();

    // Read after the status above, so that anything this command left in B2's image is already
    // part of the baseline.
    const QByteArray before = contentOf("B2.img");
    const ProgramRun write = run({QStringLiteral("write"), kConfiguration,
                                  QStringLiteral("--serial"), QStringLiteral("A1")});
    EXPECT_EQ(write.exitCode, 0) << write.error.toStdString();
    ASSERT_TRUE(first.stop());
    ASSERT_TRUE(second.stop());
    EXPECT_NE(contentOf("A1.img"), before) << "A1 was written";
    // Exact equality: writing A1 may not change a single byte of B2.
    EXPECT_EQ(contentOf("B2.img"), before) << "B2 was not";

    // A serial number that no device has ends like a device that does not answer, with 3, and not
    // as a usage error. The message repeats the number in quotes.
    const ProgramRun absent =
        run({QStringLiteral("status"), QStringLiteral("--serial"), QStringLiteral("C3")});
    EXPECT_EQ(absent.exitCode, 3);
    EXPECT_TRUE(absent.error.contains("\"C3\"")) << absent.error.toStdString();
    // The two options exclude each other. The port exists and the serial number does not, so
    // following only the port could succeed and following only the number would give 3; 1 shows
    // that the pair itself is refused.
    const ProgramRun both = run({QStringLiteral("status"), QStringLiteral("--serial"),
                                 QStringLiteral("C3"), QStringLiteral("--port"), path("ports/A1")});
    EXPECT_EQ(both.exitCode, 1);
}

TEST_F(EndToEndManyDevices, QuietTellsErrorsOnlyAndVerboseEachStep) {
    SimulatedDevice device(deviceOptions("A1"));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun quiet = run(
        {QStringLiteral("read"), QStringLiteral("-o"), path("quiet.cfg"), QStringLiteral("-q")});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.error.toStdString();
    // Exit code 0 alone would not show this: the progress that other runs write to the error
    // stream must be missing too.
    EXPECT_EQ(quiet.error, QByteArray());
    const ProgramRun verbose = run({QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg"),
                                    QStringLiteral("--verbose")});
    EXPECT_EQ(verbose.exitCode, 0) << verbose.error.toStdString();
    const QString steps = QString::fromUtf8(verbose.error);
    // Each search starts where the line before was found, so the steps must appear in this order,
    // with other lines allowed between them. Within one string nothing may come between: "A1: 0 %"
    // must directly follow the start of the transfer.
    qsizetype at = 0;
    for (const QString& line :
         {QStringLiteral("The port is open"), QStringLiteral("Logged in.\n"),
          QStringLiteral("Connected on ") + device.port() +
              QStringLiteral(" (serial number A1).\n"),
          QStringLiteral("The transfer starts.\nA1: 0 %\n"), QStringLiteral("A1: 100 %\n"),
          QStringLiteral("The transfer has ended.\n")}) {
        at = steps.indexOf(line, at);
        EXPECT_GE(at, 0) << "in order: " << line.toStdString() << "\n"
                         << verbose.error.toStdString();
        // A miss gives -1, which indexOf would take as a start at the last character, and the
        // lines after it would then fail as well. Starting again from 0 keeps one missing line
        // from hiding the rest.
        at = std::max<qsizetype>(at, 0);
    }
    // Quiet and verbose contradict each other, and neither wins: the command ends as a usage
    // error.
    const ProgramRun both =
        run({QStringLiteral("status"), QStringLiteral("-q"), QStringLiteral("-v")});
    EXPECT_EQ(both.exitCode, 1);
    const ProgramRun failing = run({QStringLiteral("status"), QStringLiteral("-q"),
                                    QStringLiteral("--serial"), QStringLiteral("Z9")});
    EXPECT_EQ(failing.exitCode, 3);
    EXPECT_TRUE(failing.error.contains("\"Z9\"")) << "errors are still told";
}

TEST_F(EndToEndManyDevices, WriteAllWritesEveryDeviceAndSumsUp) {
    SimulatedDevice first(deviceOptions("A1"));
    // Built from simOptions directly, because deviceOptions has no room for the refusal. With B2
    // refusing between two devices that accept, the test shows that one failure does not keep the
    // others from being written.
    SimulatedDevice refusing(simOptions("B2.img", {QStringLiteral("--serial"), QStringLiteral("B2"),
                                                   QStringLiteral("--refuse-write")}));
    SimulatedDevice third(deviceOptions("C3"));
    ASSERT_FALSE(third.port().isEmpty());
    // Read before the run and used as the baseline for B2 as well, since the images start out
    // alike.
    const QByteArray before = contentOf("A1.img");
    const ProgramRun all = run({QStringLiteral("write"), QStringLiteral("--all"), kConfiguration});
    // One refusal decides the exit code of the whole batch: two of three devices are written and
    // the result is still 5, as for a single refused write.
    EXPECT_EQ(all.exitCode, 5) << all.error.toStdString();
    const QString out = QString::fromUtf8(all.out);
    // The refused device keeps its total and confirms nothing, 0 of 239. The newline in front of
    // the last text makes the sum start a line of its own.
    for (const QString& line : {QStringLiteral("A1  ") + first.port() +
                                    QStringLiteral("  ok  239 of 239 blocks confirmed"),
                                QStringLiteral("B2  ") + refusing.port() +
                                    QStringLiteral("  writeRefused  0 of 239 blocks confirmed"),
                                QStringLiteral("C3  ") + third.port() +
                                    QStringLiteral("  ok  239 of 239 blocks confirmed"),
                                QStringLiteral("\n2 of 3 TRQ61-7N written.\n")}) {
        EXPECT_TRUE(out.contains(line)) << all.out.toStdString() << line.toStdString();
    }
    // Each device's lines are named by it.
    for (const char* line :
         {"A1: 100 %\n", "C3: 100 %\n", "B2: The TRQ61-7N refused the write command"}) {
        EXPECT_TRUE(all.error.contains(line)) << all.error.toStdString() << line;
    }
    // All three are stopped before their images are read for the comparison.
    ASSERT_TRUE(first.stop());
    ASSERT_TRUE(refusing.stop());
    ASSERT_TRUE(third.stop());
    // Login records are left aside in these comparisons because the baseline dates from before the
    // run. Otherwise a device that was merely logged in to could pass for a written one.
    EXPECT_FALSE(sameBesideLoginRecords(before, contentOf("A1.img"))) << "A1 was written";
    // Both accepted the same file from the same starting image, so they must end up alike.
    EXPECT_TRUE(sameBesideLoginRecords(contentOf("A1.img"), contentOf("C3.img")));
    EXPECT_TRUE(sameBesideLoginRecords(before, contentOf("B2.img"))) << "B2 was not written";
}

TEST_F(EndToEndManyDevices, WriteAllSumsUpInJsonAndIsZeroWhenAllAreWritten) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice second(deviceOptions("B2"));
    ASSERT_FALSE(second.port().isEmpty());
    const ProgramRun all = run({QStringLiteral("write"), QStringLiteral("--all"), kConfiguration,
                                QStringLiteral("--json"), QStringLiteral("-q")});
    EXPECT_EQ(all.exitCode, 0) << all.error.toStdString();
    // With -q nothing may be left on the error stream; the summary goes to standard output as
    // JSON.
    EXPECT_EQ(all.error, QByteArray());
    const QJsonObject told = QJsonDocument::fromJson(all.out).object();
    EXPECT_EQ(told[QStringLiteral("outcome")], QStringLiteral("ok"));
    EXPECT_EQ(told[QStringLiteral("written")], 2);
    const QJsonArray devices = told[QStringLiteral("devices")].toArray();
    ASSERT_EQ(devices.size(), 2) << all.out.toStdString();
    // Indexing a QJsonValue that lacks the key gives an undefined value, which equals no text, so
    // a missing device entry fails here without a crash. The test also relies on B2 being listed
    // after A1.
    EXPECT_EQ(devices[1][QStringLiteral("device")][QStringLiteral("serialNumber")],
              QStringLiteral("B2"));
    EXPECT_EQ(devices[1][QStringLiteral("confirmedBlocks")], 239);

    // A1 is present, but naming one device contradicts --all, so the command is refused and does
    // not narrow the batch.
    const ProgramRun named = run({QStringLiteral("write"), QStringLiteral("--all"), kConfiguration,
                                  QStringLiteral("--serial"), QStringLiteral("A1")});
    EXPECT_EQ(named.exitCode, 1);
}

// Checking a batch after write --all: each device against the file and each device's status,
// all at once, named and summed up as write --all does it.
TEST_F(EndToEndManyDevices, DiffAllAndStatusAllCheckEveryDeviceAtOnce) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice second(deviceOptions("B2"));
    ASSERT_FALSE(second.port().isEmpty());
    // The file holds what A1 holds; B2 then gets another number.
    ASSERT_EQ(run({QStringLiteral("read"), QStringLiteral("-o"), path("batch.cfg"),
                   QStringLiteral("--serial"), QStringLiteral("A1"), QStringLiteral("-q")})
                  .exitCode,
              0);
    // With the password it is logged in with, which a write of the device's own would change.
    put("b2.cfg",
        "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=K\xBE\xFA\xE8-7395\r\n[PN]\r\nPN7=0905111222\r\n");
    // With --only, the few settings in b2.cfg are enough for a write. Afterwards B2 has another
    // number than A1, whose settings batch.cfg holds, and the comparisons below have one equal and
    // one differing device.
    ASSERT_EQ(run({QStringLiteral("write"), QStringLiteral("--only"), path("b2.cfg"),
                   QStringLiteral("--serial"), QStringLiteral("B2"), QStringLiteral("-q")})
                  .exitCode,
              0);
    const QString batch = path("batch.cfg");
    const ProgramRun diff = run({QStringLiteral("diff"), QStringLiteral("--all"), batch});
    // A single differing device makes the whole batch differ: A1 is equal, B2 is not, and the
    // result is 1.
    EXPECT_EQ(diff.exitCode, 1) << diff.error.toStdString();
    const QString out = QString::fromUtf8(diff.out);
    // B2's line is checked only up to the two spaces after "differ", so the test does not depend
    // on how the differences are described.
    for (const QString& line :
         {QStringLiteral("A1  ") + first.port() + QStringLiteral("  ok  no setting differs"),
          QStringLiteral("B2  ") + second.port() + QStringLiteral("  differ  "),
          QStringLiteral("\n1 of 2 TRQ61-7N hold what the file holds.\n")}) {
        EXPECT_TRUE(out.contains(line)) << diff.out.toStdString() << line.toStdString();
    }
    const ProgramRun json =
        run({QStringLiteral("diff"), QStringLiteral("--all"), batch, QStringLiteral("--json")});
    const QJsonObject told = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(told[QStringLiteral("command")], QStringLiteral("diff --all"));
    EXPECT_EQ(told[QStringLiteral("outcome")], QStringLiteral("differ"));
    // Despite its name this key counts the devices that came out well, and nothing is written
    // here: 1 for diff, where only A1 is equal, and 2 for status below, where both answer. All the
    // batch commands share it.
    EXPECT_EQ(told[QStringLiteral("written")], 1);
    const QJsonArray devices = told[QStringLiteral("devices")].toArray();
    ASSERT_EQ(devices.size(), 2) << json.out.toStdString();
    // The devices are expected in the order A1, B2, so the index stands for the serial number.
    EXPECT_EQ(devices[0][QStringLiteral("equal")], true);
    EXPECT_EQ(devices[1][QStringLiteral("equal")], false);
    EXPECT_EQ(devices[1][QStringLiteral("device")][QStringLiteral("serialNumber")],
              QStringLiteral("B2"));
    // Each device's line ends with the time its check took, as a write's does.
    for (const QJsonValue device : devices) {
        EXPECT_GT(device[QStringLiteral("durationMs")].toInt(), 0) << json.out.toStdString();
    }

    const ProgramRun status = run({QStringLiteral("status"), QStringLiteral("--all")});
    EXPECT_EQ(status.exitCode, 0) << status.error.toStdString();
    for (const char* serial : {"A1  ", "B2  "}) {
        // The slash is the beginning of the port's path. This ties the serial number to a path
        // without asking the simulator which one it got.
        EXPECT_TRUE(status.out.contains(QByteArray(serial) + "/") &&
                    status.out.contains("  ok  signal "))
            << status.out.toStdString();
    }
    // Checked at the very end of the output, so the sum must follow the lines of all devices.
    EXPECT_TRUE(status.out.endsWith("2 of 2 TRQ61-7N answered.\n")) << status.out.toStdString();
    const QJsonObject statuses =
        QJsonDocument::fromJson(
            run({QStringLiteral("status"), QStringLiteral("--all"), QStringLiteral("--json")}).out)
            .object();
    EXPECT_EQ(statuses[QStringLiteral("command")], QStringLiteral("status --all"));
    EXPECT_EQ(statuses[QStringLiteral("written")], 2);
    EXPECT_EQ(statuses[QStringLiteral("devices")].toArray().size(), 2);
    for (const QJsonValue device : statuses[QStringLiteral("devices")].toArray()) {
        EXPECT_GT(device[QStringLiteral("durationMs")].toInt(), 0) << device.toObject().size();
    }
    // Usage errors of the batch keep each command's own code.
    EXPECT_EQ(
        run({QStringLiteral("diff"), QStringLiteral("--all"), batch, QStringLiteral("device")})
            .exitCode,
        9);
    // Each device is already one side of the comparison under --all, so the word device can
    // neither join the file, as above, nor take its place.
    EXPECT_EQ(
        run({QStringLiteral("diff"), QStringLiteral("--all"), QStringLiteral("device")}).exitCode,
        9);
    // Watching is refused for a batch, with the usage code 1 that status has, not the 9 of diff.
    EXPECT_EQ(run({QStringLiteral("status"), QStringLiteral("--all"), QStringLiteral("--watch")})
                  .exitCode,
              1);
    ASSERT_TRUE(first.stop());
    ASSERT_TRUE(second.stop());
}

TEST_F(EndToEndManyDevices, WriteAllSendsTheReportWordsOfItsLanguage) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice second(deviceOptions("B2"));
    ASSERT_FALSE(second.port().isEmpty());
    const ProgramRun all =
        run({QStringLiteral("write"), QStringLiteral("--all"), kConfiguration, QStringLiteral("-q"),
             QStringLiteral("--lang"), QStringLiteral("en")});
    EXPECT_EQ(all.exitCode, 0) << all.error.toStdString();
    // The images are searched only after both simulators have stopped.
    ASSERT_TRUE(first.stop());
    ASSERT_TRUE(second.stop());
    for (const char* image : {"A1.img", "B2.img"}) {
        // The second report word.
        EXPECT_TRUE(contentOf(image).contains("Voltage")) << image;
        // The Slovak word must be gone as well, so adding the English one next to it would not be
        // enough.
        EXPECT_FALSE(contentOf(image).contains("Napatie")) << image;
    }
}

TEST_F(EndToEndManyDevices, DiffComparesTheDeviceWithAFile) {
    SimulatedDevice device(deviceOptions("A1"));
    ASSERT_FALSE(device.port().isEmpty());
    // A1.img is the image this simulator runs on, so device and file hold the same settings and
    // the result must be 0. It also shows that diff reads an image as well as a .cfg file.
    const ProgramRun same = run({QStringLiteral("diff"), QStringLiteral("device"), path("A1.img"),
                                 QStringLiteral("--serial"), QStringLiteral("A1")});
    EXPECT_EQ(same.exitCode, 0) << same.error.toStdString();
    EXPECT_EQ(same.out, "No setting differs.\n");
    // The device is the second operand here and was the first above, so both positions are
    // covered. No serial number is needed with one device present.
    const ProgramRun differs =
        run({QStringLiteral("diff"), kConfiguration, QStringLiteral("device"),
             QStringLiteral("--json"), QStringLiteral("-q")});
    EXPECT_EQ(differs.exitCode, 1) << differs.error.toStdString();
    const QJsonObject told = QJsonDocument::fromJson(differs.out).object();
    EXPECT_EQ(told[QStringLiteral("equal")], false);
    EXPECT_EQ(told[QStringLiteral("second")], QStringLiteral("device"));
    EXPECT_FALSE(told[QStringLiteral("differences")].toArray().isEmpty());
    // Stopped on purpose before the next comparison; the image file stays.
    ASSERT_TRUE(device.stop());
    // One side can still be read and the other can't. That must give 3 and not 1, which would
    // claim a comparison that never took place.
    const ProgramRun gone = run({QStringLiteral("diff"), path("A1.img"), QStringLiteral("device")});
    EXPECT_EQ(gone.exitCode, 3) << gone.error.toStdString();
}

// The keys of a JSON object and the type of each: what scripts may rely on.
using Schema = std::map<QString, QJsonValue::Type>;
constexpr auto kText = QJsonValue::String;
// JSON has a single type for numbers, so whole ones such as exitCode are Double as well, and a
// schema can't demand an integer.
constexpr auto kNumber = QJsonValue::Double;
constexpr auto kFlag = QJsonValue::Bool;
// Demands a key that is present with the value null. A missing key has the type Undefined and does
// not match it.
constexpr auto kNull = QJsonValue::Null;

::testing::AssertionResult follows(const QJsonObject& object, const Schema& schema) {
    // An equal count here and each schema key found below together prove that the keys are exactly
    // those of the schema. One extra key fails the count; one key swapped for another keeps the
    // count but fails in the loop. The cast avoids comparing a signed with an unsigned size.
    if (object.keys().size() != static_cast<qsizetype>(schema.size())) {
        return ::testing::AssertionFailure() << "keys " << object.keys().join(u' ').toStdString();
    }
    for (const auto& [key, type] : schema) {
        // value gives Undefined for a missing key, so this one comparison catches both a missing
        // key and a wrong type.
        if (object.value(key).type() != type) {
            return ::testing::AssertionFailure()
                   << key.toStdString() << " is of type " << object.value(key).type();
        }
    }
    return ::testing::AssertionSuccess();
}

// Parses the output and requires it to be one line: it must end with a newline and hold no other,
// so indented JSON fails. After a failure it still returns an object, empty if nothing could be
// parsed, and the callers' own checks then fail too.
QJsonObject onlyObject(const QByteArray& out) {
    EXPECT_TRUE(out.endsWith('\n') && out.count('\n') == 1) << out.toStdString();
    return QJsonDocument::fromJson(out).object();
}

TEST_F(EndToEndManyDevices, JsonOutputsKeepTheirSchema) {
    SimulatedDevice first(deviceOptions("A1"));
    SimulatedDevice refusing(simOptions("B2.img", {QStringLiteral("--serial"), QStringLiteral("B2"),
                                                   QStringLiteral("--refuse-write")}));
    ASSERT_FALSE(refusing.port().isEmpty());
    // Shared by status and the transfers, so a device must look the same in all of them.
    const Schema device{{QStringLiteral("path"), kText}, {QStringLiteral("serialNumber"), kText}};

    const ProgramRun ports = runTrq61ctl({QStringLiteral("ports"), QStringLiteral("--json")});
    EXPECT_EQ(ports.exitCode, 0) << ports.error.toStdString();
    const QJsonArray list = onlyObject(ports.out).value(QStringLiteral("ports")).toArray();
    ASSERT_EQ(list.size(), 2) << ports.out.toStdString();
    // A simulated port has no USB vendor or product number. The two keys must be there all the
    // same, with null as their value.
    EXPECT_TRUE(follows(list[0].toObject(), {{QStringLiteral("path"), kText},
                                             {QStringLiteral("description"), kText},
                                             {QStringLiteral("manufacturer"), kText},
                                             {QStringLiteral("vendorId"), kNull},
                                             {QStringLiteral("productId"), kNull},
                                             {QStringLiteral("serialNumber"), kText},
                                             {QStringLiteral("stablePath"), kText},
                                             {QStringLiteral("isTrq61"), kFlag},
                                             {QStringLiteral("accessible"), kFlag}}));
    // The list has no key to look a port up by, so the test relies on A1 coming before B2.
    EXPECT_EQ(list[0][QStringLiteral("serialNumber")], QStringLiteral("A1"));
    EXPECT_EQ(list[1][QStringLiteral("stablePath")], path("ports/B2"));

    const ProgramRun status = run({QStringLiteral("status"), QStringLiteral("--json"),
                                   QStringLiteral("--serial"), QStringLiteral("A1")});
    EXPECT_EQ(status.exitCode, 0) << status.error.toStdString();
    const QJsonObject shown = onlyObject(status.out);
    EXPECT_TRUE(follows(shown, {{QStringLiteral("command"), kText},
                                {QStringLiteral("outcome"), kText},
                                {QStringLiteral("exitCode"), kNumber},
                                {QStringLiteral("device"), QJsonValue::Object},
                                {QStringLiteral("dateTime"), kText},
                                {QStringLiteral("voltage"), kText},
                                {QStringLiteral("signal"), kNumber},
                                {QStringLiteral("signalMaximum"), kNumber},
                                {QStringLiteral("sim"), kText},
                                {QStringLiteral("inputsClosed"), QJsonValue::Array},
                                {QStringLiteral("outputsOn"), QJsonValue::Array}}));
    EXPECT_TRUE(follows(shown[QStringLiteral("device")].toObject(), device));
    // Only the lengths are pinned, 5 inputs and 2 outputs, so the test does not depend on the
    // state the simulator shows.
    EXPECT_EQ(shown[QStringLiteral("inputsClosed")].toArray().size(), 5);
    EXPECT_EQ(shown[QStringLiteral("outputsOn")].toArray().size(), 2);

    const Schema summary{
        {QStringLiteral("command"), kText},  {QStringLiteral("device"), QJsonValue::Object},
        {QStringLiteral("blocks"), kNumber}, {QStringLiteral("durationMs"), kNumber},
        {QStringLiteral("outcome"), kText},  {QStringLiteral("exitCode"), kNumber}};
    // A copy with one more key: a write also tells how many blocks were confirmed, and a read must
    // not have that key.
    Schema writeSummary = summary;
    writeSummary[QStringLiteral("confirmedBlocks")] = kNumber;
    const struct Case {
        QStringList command;
        // A reference, so the two schemas have to outlive the table; both are declared before it
        // in this test.
        const Schema& schema;
        int exitCode;
        const char* outcome;
        // The size of the transfer and not its success: the refused write still tells 239 blocks,
        // with 0 of them confirmed.
        int blocks;
        // -1 marks a command whose object has no such key, and the check below is skipped. 0 could
        // not serve for this, as it is the expected count of the refused write.
        int confirmed;
    } cases[] = {
        {{QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg"),
          QStringLiteral("--serial"), QStringLiteral("A1")},
         summary,
         0,
         "ok",
         513,
         -1},
        {{QStringLiteral("write"), kConfiguration, QStringLiteral("--serial"),
          QStringLiteral("A1")},
         writeSummary,
         0,
         "ok",
         239,
         239},
        {{QStringLiteral("write"), kConfiguration, QStringLiteral("--serial"),
          QStringLiteral("B2")},
         writeSummary,
         5,
         "writeRefused",
         239,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.join(u' ').toStdString());
        // Works on a copy because the table is const and << changes the list. run then appends the
        // password options after --json.
        const ProgramRun transfer = run(QStringList(c.command) << QStringLiteral("--json"));
        EXPECT_EQ(transfer.exitCode, c.exitCode) << transfer.error.toStdString();
        const QJsonObject told = onlyObject(transfer.out);
        EXPECT_TRUE(follows(told, c.schema)) << transfer.out.toStdString();
        EXPECT_TRUE(follows(told[QStringLiteral("device")].toObject(), device));
        // The first element is the command's word, which is the whole "command" value here because
        // no row uses --only or --all.
        EXPECT_EQ(told[QStringLiteral("command")], c.command.front());
        EXPECT_EQ(told[QStringLiteral("outcome")], QLatin1String(c.outcome));
        EXPECT_EQ(told[QStringLiteral("exitCode")], c.exitCode);
        EXPECT_EQ(told[QStringLiteral("blocks")], c.blocks);
        if (c.confirmed >= 0) {
            EXPECT_EQ(told[QStringLiteral("confirmedBlocks")], c.confirmed);
        }
        // Plain progress lines name the device.
        if (c.exitCode == 0) {
            // The last argument of each row is the serial number, so this looks for "A1: 100 %". A
            // new row must keep --serial and its value at the end. The refused write is left out,
            // since it is not expected to reach 100 %.
            EXPECT_TRUE(transfer.error.contains(c.command.back().toUtf8() + ": 100 %\n"))
                << transfer.error.toStdString();
        }
    }
}

}  // namespace
}  // namespace trq::e2e
