/*
 * Drives a real serial link against a simulator process that offers a pseudo-terminal. A test
 * starts the simulator in its temporary folder, opens the link by path, and lets a ProtocolClient
 * identify the device, log in, and read or write it; the simulator's image file is compared after
 * the simulator has stopped. The tests also cover who may hold the port, what happens when the
 * device hangs up, and what one program leaves behind for the next.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "device/Clock.h"
#include "device/PortDiscovery.h"
#include "device/SerialPortLink.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "support/ProtocolClient.h"
#include "support/SimProcess.h"
#include "transfer/MemoryMap.h"
#include "transfer/WriteFrames.h"

namespace trq::device {
namespace {

using sim::testing::kProcessWaitMs;
using sim::testing::ProtocolClient;
using sim::testing::SimProcess;

const QByteArray kDescription(kUsbDescription);

// An empty port list keeps devices plugged into the machine out of the tests: a link can open only
// by a path it was given.
class NoPorts final : public PortSource {
  public:
    std::vector<PortInfo> ports() const override { return {}; }
};

// The encoder's result is dereferenced unchecked, so the default password has to be encodable in
// code page 1250.
QByteArray password() { return *settings::cp1250::encode(settings::defaultPassword()); }

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, which then fails the caller's comparison of
    // size or content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SerialPortLinkTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // New for each test. Simulators started one after the other on the same folder share its
    // image, which is how a restarted device keeps what was written to it.
    QTemporaryDir dir;
    NoPorts noPorts;
    SystemClock clock;
};

TEST_F(SerialPortLinkTest, OpensThePathGivenExplicitlyOrInTheEnvironment) {
    SimProcess sim(dir);
    ASSERT_TRUE(sim.slavePath.startsWith(QStringLiteral("/dev/pts/")))
        << sim.slavePath.toStdString();
    EXPECT_EQ(QFile::symLinkTarget(sim.link), sim.slavePath);

    // With no path given and no port listed there is nothing to open, and the message has to name
    // the device that was looked for.
    SerialPortLink unnamed(noPorts);
    EXPECT_EQ(unnamed.openEx(kDescription), status::kDeviceNotFound);
    EXPECT_TRUE(unnamed.openProblem().contains(u"\"TRQ61-7N\""))
        << unnamed.openProblem().toStdString();

    // The third field holds the path from the environment. The second link gets both paths, and
    // its environment path names a missing file, so it opens only if the explicit path wins.
    SerialPortLink named(noPorts, {{}, {}, sim.link});
    SerialPortLink explicitly(noPorts,
                              {sim.slavePath, {}, dir.filePath(QStringLiteral("nothing"))});
    for (SerialPortLink* link : {&named, &explicitly}) {
        SCOPED_TRACE(link == &named ? "TRQ61_PORT" : "explicit path");
        ASSERT_EQ(link->openEx(kDescription), status::kOk) << link->openProblem().toStdString();
        EXPECT_TRUE(ProtocolClient(*link, clock).identify().startsWith("TRQ61-7N"));
        EXPECT_EQ(link->close(), status::kOk);
    }

    SerialPortLink missing(noPorts, {dir.filePath(QStringLiteral("nothing"))});
    EXPECT_EQ(missing.openEx(kDescription), status::kDeviceNotFound);
    EXPECT_FALSE(missing.openProblem().isEmpty());
}

TEST_F(SerialPortLinkTest, ReceiveCountReadAndPurge) {
    SimProcess sim(dir);
    SerialPortLink link(noPorts, {sim.link});
    ASSERT_EQ(link.openEx(kDescription), status::kOk);
    const QByteArray identify = ProtocolClient::command(code::kIdentify);
    quint32 count = 0, transmit = 0, events = 0;
    ASSERT_EQ(link.write(reinterpret_cast<const quint8*>(identify.constData()), 16, &count),
              status::kOk);
    // The answer arrives in pieces at the speed of the other process, so the count of 16 can be
    // relied on only after this wait.
    link.waitForInput(16, ProtocolClient::kAnswerWaitMs);
    ASSERT_EQ(link.getStatus(&count, &transmit, &events), status::kOk);
    ASSERT_EQ(count, 16u);
    quint8 answer[16] = {};
    quint32 received = 0;
    // Reading 8 of the 16 bytes must leave the other 8 in the queue, which gives the later purge
    // something to drop.
    ASSERT_EQ(link.read(answer, 8, &received), status::kOk);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(answer), 8), "TRQ61-7N");
    ASSERT_EQ(link.getStatus(&count, &transmit, &events), status::kOk);
    EXPECT_EQ(count, 8u);

    EXPECT_EQ(link.purge(purge::kBoth), status::kOk);
    ASSERT_EQ(link.getStatus(&count, &transmit, &events), status::kOk);
    EXPECT_EQ(count, 0u);
}

TEST_F(SerialPortLinkTest, HoldsThePortExclusively) {
    SimProcess sim(dir);
    SerialPortLink first(noPorts, {sim.link});
    SerialPortLink second(noPorts, {sim.link});
    ASSERT_EQ(first.openEx(kDescription), status::kOk);
    // Both links name the same port, so this open must fail while the first is open, and succeed
    // once the first has closed.
    EXPECT_NE(second.openEx(kDescription), status::kOk);
    EXPECT_TRUE(second.openProblem().contains(u"in use")) << second.openProblem().toStdString();
    first.close();
    EXPECT_EQ(second.openEx(kDescription), status::kOk) << second.openProblem().toStdString();
}

TEST_F(SerialPortLinkTest, FullReadGivesTheImage) {
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "paced at 115200 baud" : "unpaced");
        // Each pass gets a folder of its own, so the paced run does not start from the image of
        // the unpaced one.
        QTemporaryDir runDir;
        SimProcess sim(runDir, paced ? QStringList{"--baud", "115200"} : QStringList{});
        SerialPortLink link(noPorts, {sim.link});
        ASSERT_EQ(link.openEx(kDescription), status::kOk);
        ProtocolClient client(link, clock);
        ASSERT_EQ(client.identify().size(), 16);
        ASSERT_EQ(client.logIn(password()), code::kAck);
        EXPECT_EQ(client.pollStatus().size(), 16);
        const auto read = client.readAll();
        EXPECT_EQ(read.status, status::kOk);
        EXPECT_EQ(read.badFrames, 0);
        link.close();
        // The image is read after the stop, because the simulator saves it when it ends.
        ASSERT_TRUE(sim.stop());
        EXPECT_EQ(read.blocks, sim::testing::framesOfImage(readFile(sim.image)));
    }
}

TEST_F(SerialPortLinkTest, FullWriteIsEchoedStoredAndSurvivesARestart) {
    settings::SettingsStore settings;
    // The new password proves that the write took effect, as the login after the restart depends
    // on it. The text carries letters beyond ASCII, so the encoding of the texts is covered too.
    settings.setText(settings::catalogue::id(settings::FamilyId::Password), QStringLiteral("2468"));
    settings.setText(settings::catalogue::id(settings::FamilyId::SMS_IN, 2, 1),
                     QStringLiteral("Vstup 2: šťastný koniec"));
    const auto frames = transfer::buildWriteFrames(settings);

    // The link is made before its path exists; the path matters only when openEx runs. The same
    // object then serves the simulator before and after the restart.
    SerialPortLink link(noPorts, {dir.filePath(QStringLiteral("trq61"))});
    {
        SimProcess sim(dir);
        ASSERT_EQ(link.openEx(kDescription), status::kOk);
        ProtocolClient client(link, clock);
        ASSERT_EQ(client.identify().size(), 16);
        // The device still holds the default password here; the new one arrives with the frames.
        ASSERT_EQ(client.logIn(password()), code::kAck);
        const auto write = client.writeAll(frames);
        EXPECT_EQ(write.status, status::kOk);
        EXPECT_EQ(write.confirmed, transfer::kWriteFrameCount);
        EXPECT_EQ(write.resends, 0);
        link.close();
        ASSERT_TRUE(sim.stop());
    }
    const QByteArray image = readFile(dir.filePath(QStringLiteral("device.img")));
    ASSERT_EQ(image.size(), transfer::kImageSize);
    for (const auto& frame : frames) {
        // A block is written under one address and read back under another, so the frame's own
        // address cannot serve as an offset into the image.
        const int offset = transfer::readAddressOfWrittenBlock(frame.address());
        EXPECT_EQ(image.mid(offset, 16),
                  QByteArray(reinterpret_cast<const char*>(frame.data().data()), 16))
            << frame.address();
    }

    SimProcess restarted(dir);
    ASSERT_EQ(link.openEx(kDescription), status::kOk) << link.openProblem().toStdString();
    ProtocolClient client(link, clock);
    ASSERT_EQ(client.identify().size(), 16);
    // The old password must now be refused. The client identifies the device again before its
    // second attempt.
    EXPECT_EQ(client.logIn(password()), code::kNak);
    ASSERT_EQ(client.identify().size(), 16);
    EXPECT_EQ(client.logIn("2468"), code::kAck);
}

TEST_F(SerialPortLinkTest, HangUpIsAFailureOfTheNextCallAndTheLinkReopensAfterARestart) {
    SerialPortLink link(noPorts, {dir.filePath(QStringLiteral("trq61"))});
    {
        // The simulator drops the line in the middle of the full read, so at most 30 blocks can
        // have arrived.
        SimProcess sim(dir, {"--hangup-after", "30"});
        ASSERT_EQ(link.openEx(kDescription), status::kOk);
        ProtocolClient client(link, clock);
        ASSERT_EQ(client.identify().size(), 16);
        ASSERT_EQ(client.logIn(password()), code::kAck);
        const auto read = client.readAll();
        EXPECT_LE(read.blocks.size(), 30u);
        // The simulator ends by itself after the hang-up, and the checks below need it gone.
        ASSERT_TRUE(sim.process.waitForFinished(kProcessWaitMs));
        EXPECT_EQ(sim.process.exitCode(), 0);
        EXPECT_FALSE(QFile::exists(sim.link)) << "the link names nothing after the hang-up";

        quint8 bytes[16] = {};
        quint32 count = 0, transmit = 0, events = 0;
        // This wait has no result to check. It must merely return on a dead line; the failure
        // shows in the calls that follow.
        link.waitForInput(16, ProtocolClient::kAnswerWaitMs);
        EXPECT_NE(link.getStatus(&count, &transmit, &events), status::kOk);
        EXPECT_NE(link.write(bytes, 16, &count), status::kOk);
        EXPECT_NE(link.read(bytes, 16, &count), status::kOk);
        EXPECT_NE(link.purge(purge::kBoth), status::kOk);
        // The link has to be closed before it can be opened again, even after its device has
        // vanished.
        link.close();
        EXPECT_NE(link.openEx(kDescription), status::kOk);
    }
    SimProcess restarted(dir);
    ASSERT_EQ(link.openEx(kDescription), status::kOk) << link.openProblem().toStdString();
    EXPECT_TRUE(ProtocolClient(link, clock).identify().startsWith("TRQ61-7N"));
}

TEST_F(SerialPortLinkTest, WhatTheDeviceOwedAProgramThatClosedMidReadIsDropped) {
    // At 9600 baud the acknowledgement and the next block take about 17 and 19 ms on the wire:
    // the program closes with the acknowledgement on its way, and with the block on its way.
    SimProcess sim(dir, {"--baud", "9600"});
    // A program that closes the port and the next one that opens it are apart by at least
    // the time a program takes to start.
    const auto closeAsAProgramEnds = [this](SerialPortLink& link) {
        link.close();
        clock.sleepMs(50);
    };
    // Counted from the acknowledgement: 0 and 10 ms fall within its 17 ms on the wire, 25 ms falls
    // within the block that follows, and 40 ms lies past the end of both, at about 17 + 19 = 36
    // ms.
    for (const int closeAfterMs : {0, 10, 25, 40}) {
        SCOPED_TRACE(closeAfterMs);
        SerialPortLink link(noPorts, {sim.link});
        ASSERT_EQ(link.openEx(kDescription), status::kOk) << link.openProblem().toStdString();
        ProtocolClient client(link, clock);
        ASSERT_TRUE(client.identify().startsWith("TRQ61-7N"));
        ASSERT_EQ(client.logIn(password()), code::kAck);
        const QByteArray firstBlock =
            client.exchange(ProtocolClient::command(code::kRead), transfer::kFrameSize);
        ASSERT_EQ(firstBlock.size(), transfer::kFrameSize);
        // The acknowledgement asks for the next block, which this program will never read.
        ASSERT_EQ(SendResp(link, code::kAck), status::kOk);
        clock.sleepMs(closeAfterMs);
        closeAsAProgramEnds(link);

        // Opened without a purge: whatever waits or comes is the simulator's.
        ASSERT_EQ(link.openEx(kDescription), status::kOk) << link.openProblem().toStdString();
        // Asking for a single byte ends the wait as soon as a leftover shows up; a quiet line is
        // watched for 300 ms.
        link.waitForInput(1, 300);
        quint32 waiting = 0, transmit = 0, events = 0;
        ASSERT_EQ(link.getStatus(&waiting, &transmit, &events), status::kOk);
        EXPECT_EQ(waiting, 0u) << "bytes of the abandoned read reached the next program";
        // The fifteen characters and the zero byte make up the sixteen bytes; a leftover byte in
        // front would shift them.
        EXPECT_EQ(client.identify(), QByteArray("TRQ61-7NFW 1.10\0", 16));
        closeAsAProgramEnds(link);
    }
}

TEST_F(SerialPortLinkTest, AProgramThatOpensTheMomentAnotherClosedIsAnswered) {
    // The simulator learns of the close and of the next open apart; the request sent in
    // between is the new program's and must be answered, however the two fall.
    SimProcess sim(dir);
    SerialPortLink link(noPorts, {sim.link});
    // Whether the two events fall together depends on timing, so one round proves little. There is
    // no pause between close and open here, unlike in the test above.
    constexpr int kReopenings = 2000;
    // Failures are counted, not asserted, so the result tells how often the race was lost.
    int unanswered = 0;
    for (int round = 0; round < kReopenings; ++round) {
        ASSERT_EQ(link.openEx(kDescription), status::kOk) << link.openProblem().toStdString();
        if (!ProtocolClient(link, clock).identify().startsWith("TRQ61-7N")) ++unanswered;
        link.close();
    }
    EXPECT_EQ(unanswered, 0);
}

TEST_F(SerialPortLinkTest, ClosedLinkRefusesEveryOperation) {
    SerialPortLink link(noPorts);
    quint8 bytes[16] = {};
    quint32 count = 0, transmit = 0, events = 0;
    EXPECT_NE(link.write(bytes, 16, &count), status::kOk);
    EXPECT_NE(link.read(bytes, 16, &count), status::kOk);
    EXPECT_NE(link.getStatus(&count, &transmit, &events), status::kOk);
    EXPECT_NE(link.purge(purge::kBoth), status::kOk);
    EXPECT_NE(link.setBaudRate(115200), status::kOk);
    // Gives no status; on a closed link it must simply return.
    link.waitForInput(16, 10);
}

}  // namespace
}  // namespace trq::device
