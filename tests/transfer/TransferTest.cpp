#include "support/DeviceImage.h"
#include "support/EngineFixture.h"
#include "support/SettingsValues.h"
#include "transfer/BlockFrame.h"
#include "transfer/BlockReader.h"
#include "transfer/MemoryMap.h"
#include "transfer/Transfers.h"
#include "transfer/WriteFrames.h"

namespace trq::engine_test {
namespace {

using test::expectSameSettings;
using test::imageAfterWrite;
using test::ImageContent;

using connection::Connection;
using transfer::TransferOutcome;
using Step = Connection::Step;

class TransferTest : public EngineTest {
  protected:
    void read() {
        flags.readRequest = 1;
        tick();
    }
    void write() {
        flags.writeRequest = 1;
        tick();
    }
    // Settings unlike the sample device's, so that a write changes the image.
    void editSettings() {
        using settings::FamilyId;
        namespace cat = settings::catalogue;
        settings.setText(cat::id(FamilyId::PN, 7), QStringLiteral("+421905123456"));
        settings.setFlag(cat::id(FamilyId::DSOUT, 2, 99), true);
        settings.setText(cat::id(FamilyId::SMS_O, 2, 2), QStringLiteral("Vypnúť čerpadlo"));
        settings.setNumber(cat::id(FamilyId::Time_O, 1), 300);
        settings.setText(cat::id(FamilyId::Password), QStringLiteral("2468"));
    }
};

TEST_F(TransferTest, ReadFillsTheSettingsAndTheLogAndClearsTheSavedFlag) {
    startDevice();
    connect();
    read();
    EXPECT_EQ(connection->lastTransfer(), TransferOutcome::Completed);
    EXPECT_EQ(flags.saved, 0);
    EXPECT_EQ(flags.readRequest, 0);
    EXPECT_EQ(flags.connectionState, transfer::kConnected);
    EXPECT_EQ(ui->calls, QStringList({"stopTimer", "beginTransfer", "endTransfer", "startTimer"}));
    EXPECT_EQ(ui->progressMaximum, 8192);
    ASSERT_EQ(ui->progress.size(), 513u);
    EXPECT_EQ(ui->progress.back(), 8192);

    // The login itself logged events, so compare with the image as the device holds it now.
    ImageContent expected(device->image());
    expectSameSettings(settings, expected.settings);
    EXPECT_EQ(log.lines(), expected.log.lines());
    EXPECT_GT(log.lines().size(), 10);
}

TEST_F(TransferTest, WriteLeavesExactlyTheWriteFramesInTheDevice) {
    startDevice();
    connect();
    editSettings();
    const QByteArray before = device->image();
    write();
    EXPECT_EQ(connection->lastTransfer(), TransferOutcome::Completed);
    EXPECT_EQ(flags.writeRequest, 0);
    EXPECT_EQ(flags.saved, 1);
    EXPECT_EQ(device->image(), imageAfterWrite(before, transfer::buildWriteFrames(settings)));
    EXPECT_EQ(ui->progress.size(), 239u);
    EXPECT_EQ(ui->progress.back(), 4096);
    // The password block written becomes the device's password.
    EXPECT_EQ(device->password(), QByteArray("2468"));
}

TEST_F(TransferTest, AReadThenAWriteOfTheUnchangedSettingsLeaveTheDevicesTextsAsTheyWere) {
    startDevice({}, test::withLoneLineBreaks(
                        sim::sampleImage(QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7)))));
    connect();
    read();
    const QByteArray before = device->image();
    write();
    EXPECT_EQ(connection->lastTransfer(), TransferOutcome::Completed);
    const int textsEnd = transfer::kPermissionMapsAddress;
    EXPECT_EQ(device->image().mid(0, textsEnd), before.mid(0, textsEnd));
}

// Where in a transfer a fault strikes: once this many blocks have gone through.
struct FaultStep {
    const char* name;
    int block;
};

enum class Transfer { Read, Write };

struct FaultCase {
    const char* fault;
    Transfer transfer;
    sim::Faults (*at)(int block);
    std::vector<FaultStep> steps;
    TransferOutcome outcome;
    // A write that fails keeps the blocks the device confirmed before the fault: one per block
    // before it, or none.
    bool keepsBlocksBefore;
    // The virtual time the transfer may take, from its start to its end.
    qint64 (*boundMs)(int block);
};

std::vector<FaultStep> blockSteps(int blocks) {
    return {{"first block", 1}, {"middle", blocks / 2}, {"last block", blocks - 1}};
}
const std::vector<FaultStep> kReadSteps = blockSteps(transfer::kReadBlockCount);
const std::vector<FaultStep> kWriteSteps = blockSteps(transfer::kWriteFrameCount);

// A read that loses its device waits once for the frame that does not come; one that takes a
// frame again waits for each at most as long. A write pauses after each echo, and a write that
// loses its device waits once for the echo that does not come.
qint64 readLost(int) { return transfer::kReadCommandPauseMs + transfer::kFrameWaitMs; }
qint64 readResent(int every) {
    return transfer::kReadCommandPauseMs +
           (transfer::kReadBlockCount / every + 1) * transfer::kFrameWaitMs;
}
qint64 writeUpTo(int block) {
    return transfer::kFrameWaitMs +
           (block + transfer::kWriteBlockAttempts) * transfer::kEchoPauseMs;
}
qint64 writeWhole(int) { return writeUpTo(transfer::kWriteFrameCount); }

const FaultCase kFaultCases[] = {
    {"the line drops", Transfer::Read, [](int n) { return sim::Faults{.hangupAfter = n}; },
     kReadSteps, TransferOutcome::LinkFailed, false, readLost},
    {"the device falls silent, the line up", Transfer::Read,
     [](int n) { return sim::Faults{.silentAfter = n}; }, kReadSteps, TransferOutcome::LinkFailed,
     false, readLost},
    {"frames come one byte short, then whole", Transfer::Read,
     [](int n) { return sim::Faults{.shortFrameEvery = n}; }, kReadSteps,
     TransferOutcome::Completed, false, readResent},
    {"frames come one byte long, then right", Transfer::Read,
     [](int n) { return sim::Faults{.longFrameEvery = n}; }, kReadSteps, TransferOutcome::Completed,
     false, readResent},
    {"the device starts over instead of sending its last block",
     Transfer::Read,
     [](int) { return sim::Faults{.endlessRead = true}; },
     {{"last block", transfer::kReadBlockCount}},
     TransferOutcome::LinkFailed,
     false,
     [](int) -> qint64 { return transfer::kReadCommandPauseMs + transfer::kFrameWaitMs; }},
    {"the device refuses the write command",
     Transfer::Write,
     [](int) { return sim::Faults{.refuseWrite = true}; },
     {{"write command", 0}},
     TransferOutcome::Refused,
     false,
     [](int) -> qint64 { return transfer::kFrameWaitMs; }},
    {"the line drops", Transfer::Write, [](int n) { return sim::Faults{.hangupAfter = n}; },
     kWriteSteps, TransferOutcome::LinkFailed, true, writeUpTo},
    {"the device falls silent, the line up", Transfer::Write,
     [](int n) { return sim::Faults{.silentAfter = n}; }, kWriteSteps, TransferOutcome::LinkFailed,
     true, writeUpTo},
    {"a wrong echo, then the right one",
     Transfer::Write,
     [](int n) { return sim::Faults{.badEchoEvery = n}; },
     {kWriteSteps[1], kWriteSteps[2]},
     TransferOutcome::Completed,
     false,
     writeWhole},
    {"every echo wrong",
     Transfer::Write,
     [](int n) { return sim::Faults{.badEchoEvery = n}; },
     {{"first block", 1}},
     TransferOutcome::LinkFailed,
     false,
     writeUpTo},
};

// Each fault at each step of a read or a write: the transfer ends as it must, within its bound,
// and leaves the device, the settings and the connection as that end says.
TEST_F(TransferTest, EachFaultAtEachStepEndsTheTransferAsItMustWithinItsBound) {
    for (const FaultCase& c : kFaultCases) {
        for (const FaultStep& step : c.steps) {
            SCOPED_TRACE(std::string(c.transfer == Transfer::Read ? "read: " : "write: ") +
                         c.fault + " after the " + step.name);
            startDevice(c.at(step.block));
            connect();
            editSettings();
            const QByteArray before = device->image();
            const qint64 start = clock.nowMs();
            c.transfer == Transfer::Read ? read() : write();
            const qint64 tookMs = clock.nowMs() - start;

            EXPECT_EQ(connection->lastTransfer(), c.outcome);
            EXPECT_LE(tookMs, c.boundMs(step.block));
            EXPECT_EQ(flags.readRequest, 0);
            EXPECT_EQ(flags.writeRequest, 0);
            const bool lost = c.outcome == TransferOutcome::LinkFailed;
            EXPECT_EQ(flags.connectionState, lost ? transfer::kClosed : transfer::kConnected);
            EXPECT_EQ(ui->calls.contains(QStringLiteral("linkFailure")), lost);
            // However it ended, the window is given back and the timer runs again.
            EXPECT_EQ(ui->calls.mid(0, 2), QStringList({"stopTimer", "beginTransfer"}));
            EXPECT_EQ(ui->calls.mid(ui->calls.size() - 2),
                      QStringList({"endTransfer", "startTimer"}));

            if (c.transfer == Transfer::Read) {
                EXPECT_EQ(flags.saved, 0);
                if (lost) {
                    EXPECT_TRUE(ui->progress.empty() ||
                                ui->progress.back() < transfer::kTimersReadAddress);
                } else {
                    ImageContent expected(device->image());
                    expectSameSettings(settings, expected.settings);
                    EXPECT_EQ(log.lines(), expected.log.lines());
                }
                continue;
            }
            auto frames = transfer::buildWriteFrames(settings);
            if (c.outcome == TransferOutcome::Refused) {
                frames.clear();
            } else if (lost) {
                frames.resize(c.keepsBlocksBefore ? step.block : 0);
            }
            EXPECT_EQ(device->image(), imageAfterWrite(before, frames));
            // A refused write shows no message, and the next tick polls the status again.
            if (c.outcome == TransferOutcome::Refused) {
                tick();
                EXPECT_EQ(connection->lastStep(), Step::StatusShown);
            }
        }
    }
}

}  // namespace
}  // namespace trq::engine_test
