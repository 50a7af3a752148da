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

TEST_F(TransferTest, ReadDiscardsShortAndLongFramesAndStillCompletes) {
    for (const sim::Faults& faults :
         {sim::Faults{.shortFrameEvery = 7}, sim::Faults{.longFrameEvery = 5}}) {
        startDevice(faults);
        connect();
        read();
        EXPECT_EQ(connection->lastTransfer(), TransferOutcome::Completed);
        ImageContent expected(device->image());
        expectSameSettings(settings, expected.settings);
        EXPECT_EQ(log.lines(), expected.log.lines());
    }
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

TEST_F(TransferTest, WrongEchoesAreSentAgainAndTheWriteCompletes) {
    startDevice(sim::Faults{.badEchoEvery = 10});
    connect();
    editSettings();
    const QByteArray before = device->image();
    write();
    EXPECT_EQ(connection->lastTransfer(), TransferOutcome::Completed);
    EXPECT_EQ(device->image(), imageAfterWrite(before, transfer::buildWriteFrames(settings)));
}

TEST_F(TransferTest, AnEchoThatKeepsDifferingCountsAsALostLink) {
    startDevice(sim::Faults{.badEchoEvery = 1});
    connect();
    write();
    EXPECT_EQ(connection->lastTransfer(), TransferOutcome::LinkFailed);
    EXPECT_EQ(flags.connectionState, transfer::kClosed);
    EXPECT_EQ(flags.writeRequest, 0);
    EXPECT_EQ(ui->calls, QStringList({"stopTimer", "beginTransfer", "disconnected", "startTimer",
                                      "linkFailure", "endTransfer", "startTimer"}));
}

TEST_F(TransferTest, RefusedWriteWritesNoBlockAndShowsNoMessage) {
    startDevice(sim::Faults{.refuseWrite = true});
    connect();
    editSettings();
    const QByteArray before = device->image();
    write();
    EXPECT_EQ(connection->lastTransfer(), TransferOutcome::Refused);
    EXPECT_EQ(device->image(), before);
    EXPECT_EQ(flags.connectionState, transfer::kConnected);
    EXPECT_EQ(flags.writeRequest, 0);
    EXPECT_EQ(ui->calls, QStringList({"stopTimer", "beginTransfer", "endTransfer", "startTimer"}));
    tick();
    EXPECT_EQ(connection->lastStep(), Step::StatusShown);
}

TEST_F(TransferTest, HangUpDuringAWriteKeepsTheConfirmedBlocksAndEndsWithinTheBound) {
    constexpr int kBlocksBeforeHangUp = 70;
    startDevice(sim::Faults{.hangupAfter = kBlocksBeforeHangUp});
    connect();
    editSettings();
    const QByteArray before = device->image();
    const qint64 start = clock.nowMs();
    write();
    EXPECT_EQ(connection->lastTransfer(), TransferOutcome::LinkFailed);
    EXPECT_EQ(flags.connectionState, transfer::kClosed);
    EXPECT_EQ(flags.writeRequest, 0);
    auto frames = transfer::buildWriteFrames(settings);
    frames.resize(kBlocksBeforeHangUp);
    EXPECT_EQ(device->image(), imageAfterWrite(before, frames));
    EXPECT_LE(clock.nowMs() - start,
              kBlocksBeforeHangUp * (transfer::kEchoPauseMs + 1) + transfer::kFrameWaitMs);
}

TEST_F(TransferTest, HangUpDuringAReadEndsWithinTheBound) {
    startDevice(sim::Faults{.hangupAfter = 100});
    connect();
    const qint64 start = clock.nowMs();
    read();
    EXPECT_EQ(connection->lastTransfer(), TransferOutcome::LinkFailed);
    EXPECT_EQ(flags.connectionState, transfer::kClosed);
    EXPECT_EQ(flags.readRequest, 0);
    EXPECT_EQ(flags.saved, 0);
    ASSERT_FALSE(ui->progress.empty());
    EXPECT_LT(ui->progress.back(), 8192);
    EXPECT_LE(clock.nowMs() - start, transfer::kReadCommandPauseMs + transfer::kFrameWaitMs + 100);
}

TEST_F(TransferTest, AReadThatNeverReachesItsLastBlockFailsAfterItsFrameBound) {
    startDevice(sim::Faults{.endlessRead = true});
    connect();
    read();
    EXPECT_EQ(connection->lastTransfer(), TransferOutcome::LinkFailed);
    EXPECT_EQ(flags.connectionState, transfer::kClosed);
    EXPECT_EQ(flags.readRequest, 0);
    EXPECT_EQ(ui->progress.size(), static_cast<size_t>(transfer::kMostReadFrames));
    EXPECT_LT(ui->progress.back(), 8192);
}

}  // namespace
}  // namespace trq::engine_test
