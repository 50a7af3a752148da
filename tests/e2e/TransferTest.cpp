#include <QFile>
#include <QRegularExpression>

#include "EndToEnd.h"

// Reads and writes of trq61ctl, with the simulator's memory image as the device's memory.
namespace trq::e2e {
namespace {

// A line that drops must end the run within the engine's one-second wait for a block, with
// room for a loaded machine, not after a second wait or never.
constexpr qint64 kLostLineEndsWithinMs = 3000;
constexpr int kHangUpAfterBlocks = 100;
constexpr int kReadFrameCount = 513;

const QString kNoAnswer = QStringLiteral("TRQ61-7N neodpovedá.");
const QString kConfiguration = QStringLiteral(TRQ61_TEST_DATA "/technician.cfg");

struct FaultCase {
    const char* name;
    QStringList simFaults;
};

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; }
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class EndToEndTransfer : public EndToEndTest {
  protected:
    // What a write of the technician's configuration sends, as `trq61ctl encode` makes it.
    QByteArray encodedFrames() const {
        const ProgramRun encode =
            runTrq61ctl({QStringLiteral("encode"), kConfiguration, path("technician.frames")});
        EXPECT_EQ(encode.exitCode, 0) << encode.error.toStdString();
        const QByteArray frames = contentOf("technician.frames");
        EXPECT_EQ(frames.size(), kWriteFrameCount * kFrameSize);
        return frames;
    }

    ProgramRun write(const SimulatedDevice& device) const {
        return runOnline(device, {QStringLiteral("write"), kConfiguration});
    }

    ProgramRun read(const SimulatedDevice& device) const {
        return runOnline(device, {QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg"),
                                  QStringLiteral("--log"), path("read.log"),
                                  QStringLiteral("--image"), path("read.img")});
    }
};

class EndToEndRead : public EndToEndTransfer, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(EndToEndRead, GivesTheConfigurationAndTheLogOfTheImage) {
    // No image yet: the simulator makes a sample device with texts and events and saves it.
    SimulatedDevice device(simOptions("device.img", GetParam().simFaults));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun run = read(device);
    ASSERT_TRUE(device.stop());
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();

    // The login adds records to the log before the read: the image as saved afterwards is
    // what the read had to see.
    const ProgramRun decode =
        runTrq61ctl({QStringLiteral("decode"), path("device.img"), path("decoded.cfg"),
                     QStringLiteral("--log"), path("decoded.log")});
    ASSERT_EQ(decode.exitCode, 0) << decode.error.toStdString();
    EXPECT_EQ(contentOf("read.img"), contentOf("device.img"));
    EXPECT_EQ(contentOf("read.cfg"), contentOf("decoded.cfg"));
    EXPECT_EQ(contentOf("read.log"), contentOf("decoded.log"));
    EXPECT_TRUE(contentOf("read.log").contains("Prihl\xE1senie do programovacieho re\x9Eimu"));
}

// A frame sent short or long is dropped without an acknowledgement; the device sends it again.
INSTANTIATE_TEST_SUITE_P(
    Faults, EndToEndRead,
    ::testing::Values(
        FaultCase{"Clean", {}},
        FaultCase{"ShortFrames", {QStringLiteral("--short-frame-every"), QStringLiteral("200")}},
        FaultCase{"LongFrames", {QStringLiteral("--long-frame-every"), QStringLiteral("200")}},
        // The 208th block of a read is the password block.
        FaultCase{"ShortPasswordFrame",
                  {QStringLiteral("--short-frame-every"), QStringLiteral("208")}},
        FaultCase{"LongPasswordFrame",
                  {QStringLiteral("--long-frame-every"), QStringLiteral("208")}}),
    caseName);

class EndToEndWrite : public EndToEndTransfer, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(EndToEndWrite, LeavesExactlyTheEncodedFramesInTheImage) {
    const QByteArray frames = encodedFrames();
    put("device.img", patternImage());
    SimulatedDevice device(simOptions("device.img", GetParam().simFaults));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun run = write(device);
    ASSERT_TRUE(device.stop());
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_TRUE(sameBesideLoginRecords(withFramesStored(patternImage(), frames, kWriteFrameCount),
                                       contentOf("device.img")));
}

// A block whose echo was wrong is not stored: it is in the image only if it went out again.
INSTANTIATE_TEST_SUITE_P(Faults, EndToEndWrite,
                         ::testing::Values(FaultCase{"Clean", {}},
                                           FaultCase{"WrongEchoes",
                                                     {QStringLiteral("--bad-echo-every"),
                                                      QStringLiteral("7")}}),
                         caseName);

TEST_F(EndToEndTransfer, ARefusedWriteCommandWritesNoBlock) {
    put("device.img", patternImage());
    SimulatedDevice device(simOptions("device.img", {QStringLiteral("--refuse-write")}));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun run = write(device);
    ASSERT_TRUE(device.stop());
    EXPECT_EQ(run.exitCode, 5) << run.error.toStdString();
    EXPECT_TRUE(run.error.contains("refused the write command"));
    EXPECT_TRUE(sameBesideLoginRecords(patternImage(), contentOf("device.img")));
}

TEST_F(EndToEndTransfer, AHangUpInAWriteEndsAtOnceAndSaysHowFarItCame) {
    const QByteArray frames = encodedFrames();
    put("device.img", patternImage());
    SimulatedDevice device(simOptions(
        "device.img", {QStringLiteral("--hangup-after"), QString::number(kHangUpAfterBlocks)}));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun run = write(device);
    ASSERT_TRUE(device.stop());
    EXPECT_EQ(run.exitCode, 8) << run.error.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.error).contains(kNoAnswer));
    // The line may drop before the last stored block's echo is read.
    const QRegularExpressionMatch unfinished =
        QRegularExpression(QStringLiteral("The write is unfinished: the TRQ61-7N confirmed (\\d+) "
                                          "of the 239 blocks and now holds a mix of old and new "
                                          "settings."))
            .match(QString::fromUtf8(run.error));
    ASSERT_TRUE(unfinished.hasMatch()) << run.error.toStdString();
    const int confirmed = unfinished.captured(1).toInt();
    EXPECT_TRUE(confirmed == kHangUpAfterBlocks || confirmed == kHangUpAfterBlocks - 1)
        << confirmed;
    EXPECT_LT(run.elapsedMs, kLostLineEndsWithinMs);
    EXPECT_TRUE(sameBesideLoginRecords(withFramesStored(patternImage(), frames, kHangUpAfterBlocks),
                                       contentOf("device.img")));
}

TEST_F(EndToEndTransfer, AHangUpInAReadEndsAtOnceAndWritesNoFile) {
    SimulatedDevice device(simOptions(
        "device.img", {QStringLiteral("--hangup-after"), QString::number(kHangUpAfterBlocks)}));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun run = read(device);
    ASSERT_TRUE(device.stop());
    EXPECT_EQ(run.exitCode, 3) << run.error.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.error).contains(kNoAnswer));
    EXPECT_LT(run.elapsedMs, kLostLineEndsWithinMs);
    // Half a device's memory must not pass for its configuration.
    EXPECT_FALSE(QFile::exists(path("read.cfg")));
    EXPECT_FALSE(QFile::exists(path("read.log")));
    EXPECT_FALSE(QFile::exists(path("read.img")));
}

TEST_F(EndToEndTransfer, TheTraceOfAReadIsForItsOwnerOnly) {
    // Support reads the trace: it is for its owner only, also when an earlier trace is
    // replaced, and it holds every block but the password's in full.
    put("trace", "an earlier trace\n");
    ASSERT_TRUE(QFile::setPermissions(
        path("trace"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    SimulatedDevice device(simOptions("device.img"));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun run =
        runOnline(device, {QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg"),
                           QStringLiteral("--trace"), path("trace")});
    ASSERT_TRUE(device.stop());
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();

    EXPECT_EQ(QFile::permissions(path("trace")) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    int receivedBlocks = 0;
    for (const QByteArray& line : contentOf("trace").split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2 + kFrameSize && fields[1] == "<") ++receivedBlocks;
    }
    EXPECT_EQ(receivedBlocks, kReadFrameCount - 1);
    EXPECT_TRUE(contentOf("trace").contains("< (password block) 0c f0\n"));
}

TEST_P(EndToEndRead, TheTraceNeverHoldsThePassword) {
    SimulatedDevice device(simOptions("device.img", GetParam().simFaults));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun run =
        runOnline(device, {QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg"),
                           QStringLiteral("--trace"), path("trace")});
    ASSERT_TRUE(device.stop());
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    const QByteArray trace = contentOf("trace");
    EXPECT_TRUE(trace.contains("(password block) 0c f0\n")) << trace.toStdString();
    // "Kľúč-7395" in code page 1250, and its last four bytes on their own.
    EXPECT_FALSE(trace.contains("4b be fa e8 2d 37 33 39 35")) << trace.toStdString();
    EXPECT_FALSE(trace.contains("37 33 39 35")) << trace.toStdString();
}

}  // namespace
}  // namespace trq::e2e
